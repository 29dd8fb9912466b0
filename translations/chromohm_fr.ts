<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <location filename="../ui/band_names.cpp" line="31"/>
        <source>%1 %</source>
        <extracomment>A tolerance in a band&apos;s spoken name and tooltip: %1 is the percentage (&quot;0.5&quot;), written with a point as the program writes numbers.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <location filename="../ui/band_names.cpp" line="35"/>
        <source> (IEC 60062:2016; ±%1 % in older editions)</source>
        <extracomment>After a tolerance whose meaning changed with the 2016 edition of the standard: %1 is the older percentage (&quot;0.05&quot;).</extracomment>
        <translation> (IEC 60062:2016 ; ±%1 % dans les éditions antérieures)</translation>
    </message>
    <message>
        <location filename="../ui/resistor_drawing.cpp" line="63"/>
        <source>Colour band</source>
        <extracomment>Spoken description of a drawn band of a resistor.</extracomment>
        <translation>Anneau de couleur</translation>
    </message>
    <message>
        <location filename="../ui/band_names.cpp" line="47"/>
        <source>%1: %2</source>
        <extracomment>A band&apos;s spoken name and tooltip: %1 its title (&quot;Band 1&quot;), %2 what it shows (&quot;Yellow, 4&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location filename="../ui/band_names.cpp" line="51"/>
        <source>no band, %1</source>
        <extracomment>A tolerance band left off: %1 is the tolerance that stands for (&quot;20 %&quot;).</extracomment>
        <translation>sans anneau, %1</translation>
    </message>
    <message>
        <location filename="../ui/band_names.cpp" line="56"/>
        <source>not picked</source>
        <extracomment>A band whose colour is not picked yet (&quot;Band 2: not picked&quot;).</extracomment>
        <translation>non choisi</translation>
    </message>
    <message>
        <location filename="../ui/band_names.cpp" line="63"/>
        <location filename="../ui/band_names.cpp" line="75"/>
        <source>%1, %2</source>
        <extracomment>A digit band: %1 its colour, %2 its digit (&quot;Yellow, 4&quot;).
----------
A tolerance band: %1 its colour, %2 its tolerance (&quot;Gold, 5 %&quot;).</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location filename="../ui/band_names.cpp" line="69"/>
        <source>%1, × %2</source>
        <extracomment>A multiplier band: %1 its colour, %2 its factor as the program writes numbers (&quot;Orange, × 1,000&quot;).</extracomment>
        <translation>%1, × %2</translation>
    </message>
    <message>
        <location filename="../ui/band_names.cpp" line="81"/>
        <source>%1, %2 ppm/K</source>
        <extracomment>A temperature-coefficient band: %1 its colour, %2 its coefficient in ppm/K (&quot;Brown, 100 ppm/K&quot;).</extracomment>
        <translation>%1, %2 ppm/K</translation>
    </message>
    <message>
        <location filename="../ui/band_names.cpp" line="95"/>
        <source>%1: %2, × %3</source>
        <extracomment>A swatch of the colour legend: %1 its colour, %2 the digit, %3 the multiplier as the program writes numbers (&quot;Yellow: 4, × 10,000&quot;).</extracomment>
        <translation>%1 : %2, × %3</translation>
    </message>
    <message>
        <location filename="../ui/band_names.cpp" line="98"/>
        <source>%1: × %2</source>
        <extracomment>A metal&apos;s swatch of the colour legend: %1 its colour, %2 its multiplier (&quot;Gold: × 0.1&quot;).</extracomment>
        <translation>%1 : × %2</translation>
    </message>
    <message>
        <location filename="../main_window/accessibility.cpp" line="358"/>
        <source>Colour legend</source>
        <extracomment>Spoken description of a swatch of the colour legend.</extracomment>
        <translation>Légende des couleurs</translation>
    </message>
</context>
<context>
    <name>BandLabels</name>
    <message>
        <location filename="../ui/band_labels.cpp" line="48"/>
        <source>G</source>
        <extracomment>The one letter written on a gold band for colour-blind users (as &quot;4&quot; on a yellow one).</extracomment>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../ui/band_labels.cpp" line="51"/>
        <source>S</source>
        <extracomment>The one letter written on a silver band for colour-blind users.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../ui/band_labels.cpp" line="54"/>
        <source>P</source>
        <extracomment>The one letter written on a pink band for colour-blind users.</extracomment>
        <translation>R</translation>
    </message>
</context>
<context>
    <name>CodeReadingTexts</name>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="30"/>
        <source>±%1 %</source>
        <extracomment>A tolerance: %1 the percentage as the program writes numbers (&quot;0.5&quot;).</extracomment>
        <translation>±%1 %</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="42"/>
        <source>× %1</source>
        <extracomment>A multiplier band&apos;s meaning: %1 its factor as the program writes numbers (&quot;1,000&quot;).</extracomment>
        <translation>× %1</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="50"/>
        <location filename="../texts/code_reading_texts.cpp" line="270"/>
        <source>%1 ppm/K</source>
        <extracomment>A temperature coefficient: %1 in parts per million per kelvin (&quot;100&quot;).</extracomment>
        <translation>%1 ppm/K</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="59"/>
        <source>zero-ohm link</source>
        <extracomment>The place of a lone band: it makes the part a zero-ohm link.</extracomment>
        <translation>pont de zéro ohm</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="62"/>
        <source>first digit</source>
        <extracomment>A band&apos;s place in a colour code.</extracomment>
        <translation>premier chiffre</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="63"/>
        <source>second digit</source>
        <translation>deuxième chiffre</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="64"/>
        <source>third digit</source>
        <translation>troisième chiffre</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="69"/>
        <source>multiplier</source>
        <extracomment>A band&apos;s place in a colour code.</extracomment>
        <translation>multiplicateur</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="72"/>
        <source>tolerance</source>
        <extracomment>A band&apos;s place in a colour code.</extracomment>
        <translation>tolérance</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="77"/>
        <source>temperature coefficient</source>
        <extracomment>A band&apos;s place in a colour code.</extracomment>
        <translation>coefficient de température</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="95"/>
        <source>%1 %2</source>
        <extracomment>A value with its tolerance: %1 the value (&quot;10 kΩ&quot;), %2 the tolerance (&quot;±1 %&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="111"/>
        <source>a single band can only be black, a zero-ohm link</source>
        <extracomment>Why a single band that is not black is no code.</extracomment>
        <translation>un anneau seul ne peut être que noir, un pont de zéro ohm</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="115"/>
        <source>band %1, %2, cannot be the %3</source>
        <extracomment>Why a reading is no code: %1 the band&apos;s place from that end (1 is the first band read), %2 its colour, %3 the place it would have (&quot;tolerance&quot;).</extracomment>
        <translation>l&apos;anneau %1 (%2) ne peut pas servir de %3</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="124"/>
        <source>no code: %1</source>
        <extracomment>A reading that is no code: %1 says why (&quot;band 4, white, cannot be the tolerance&quot;).</extracomment>
        <translation>aucun code : %1</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="129"/>
        <source>%1, a value of %2</source>
        <translation>%1, une valeur de la série %2</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="132"/>
        <source>%1, not a value of %2</source>
        <extracomment>%1 a value and tolerance (&quot;120 Ω ±1 %&quot;), %2 the series of the tolerance (&quot;E96&quot;).</extracomment>
        <translation>%1, pas une valeur de la série %2</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="139"/>
        <source>To tell them apart, look at the ends of the body: the first band sits nearer its end than the last band does.</source>
        <extracomment>What to look at on a 3-band part whose two readings are both standard values.</extracomment>
        <translation>Pour les distinguer, regardez les extrémités du corps : le premier anneau est plus près de son extrémité que le dernier de la sienne.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="148"/>
        <source>To tell them apart, look for the wider gap between two bands: it stands before the tolerance band, the last one (%1 read from the left, %2 read from the right).</source>
        <extracomment>What to look at when both readings are possible: %1 the colour of the tolerance band read from the left (it is then at the right end), %2 read from the right.</extracomment>
        <translation>Pour les distinguer, cherchez l&apos;espace le plus large entre deux anneaux : il précède l&apos;anneau de tolérance, le dernier (%1 lu depuis la gauche, %2 lu depuis la droite).</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="164"/>
        <source>A single band can only be black: a zero-ohm link.</source>
        <translation>Un anneau seul ne peut être que noir : un pont de zéro ohm.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="168"/>
        <source>These bands are no code from either end: from the left, %1; from the right, %2.</source>
        <extracomment>Neither reading is a code: %1 and %2 say why (&quot;band 1, gold, cannot be the first digit&quot;).</extracomment>
        <translation>Ces anneaux ne forment un code depuis aucune extrémité : depuis la gauche, %1 ; depuis la droite, %2.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="174"/>
        <source>A single black band is a zero-ohm link: 0 Ω.</source>
        <translation>Un anneau noir seul est un pont de zéro ohm : 0 Ω.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="177"/>
        <source>The bands read the same from both ends: %1.</source>
        <extracomment>%1 the value and tolerance both readings give (&quot;2.2 kΩ ±2 %&quot;).</extracomment>
        <translation>Les anneaux se lisent de même depuis les deux extrémités : %1.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="183"/>
        <source>%1 at the right end marks that end as the last: read from the left, the bands are %2. Read from the right, they are no code.</source>
        <extracomment>%1 the colour at the right end (&quot;Gold&quot;), %2 the code read from the left.</extracomment>
        <translation>%1 à l&apos;extrémité droite indique que cette extrémité est la dernière : lus depuis la gauche, les anneaux donnent %2. Lus depuis la droite, ils ne forment aucun code.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="188"/>
        <source>%1 at the left end marks that end as the last: read from the right, the bands are %2. Read from the left, they are no code.</source>
        <translation>%1 à l&apos;extrémité gauche indique que cette extrémité est la dernière : lus depuis la droite, les anneaux donnent %2. Lus depuis la gauche, ils ne forment aucun code.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="196"/>
        <source>Only the reading from the left is a code: %1. From the right, %2.</source>
        <extracomment>%1 the code read from the left, %2 why the other end reads as none.</extracomment>
        <translation>Seule la lecture depuis la gauche est un code : %1. Depuis la droite, %2.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="200"/>
        <source>Only the reading from the right is a code: %1. From the left, %2.</source>
        <translation>Seule la lecture depuis la droite est un code : %1. Depuis la gauche, %2.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="208"/>
        <source>Read from the left, %1 is a value of %2; read from the right, %3 is not a value of %4. The reading from the left is likelier.</source>
        <extracomment>%1 and %3 values with tolerances, %2 the series of the first one&apos;s tolerance (&quot;E96&quot;), %4 the other one&apos;s.</extracomment>
        <translation>Lu depuis la gauche, %1 est une valeur de la série %2 ; lu depuis la droite, %3 n&apos;est pas une valeur de la série %4. La lecture depuis la gauche est la plus probable.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="214"/>
        <source>Read from the right, %1 is a value of %2; read from the left, %3 is not a value of %4. The reading from the right is likelier.</source>
        <translation>Lu depuis la droite, %1 est une valeur de la série %2 ; lu depuis la gauche, %3 n&apos;est pas une valeur de la série %4. La lecture depuis la droite est la plus probable.</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="224"/>
        <source>Both ends give standard values: %1 from the left (%2), %3 from the right (%4). %5</source>
        <extracomment>%1 and %3 values with tolerances read from the left and right, %2 and %4 their series; %5 what to look at.</extracomment>
        <translation>Les deux extrémités donnent des valeurs normalisées : %1 depuis la gauche (%2), %3 depuis la droite (%4). %5</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="235"/>
        <source>Neither end gives a standard value: %1 from the left is not in %2, %3 from the right not in %4. %5</source>
        <extracomment>%1 and %3 values with tolerances read from the left and right, %2 and %4 the series they are not in; %5 what to look at.</extracomment>
        <translation>Aucune extrémité ne donne de valeur normalisée : %1 depuis la gauche n&apos;est pas dans %2, %3 depuis la droite pas dans %4. %5</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="246"/>
        <source>%1 (%2)</source>
        <extracomment>A picker item and swatch tooltip: %1 the colour, %2 its meaning in the band&apos;s place.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="257"/>
        <source>none (a zero-ohm link)</source>
        <extracomment>The tolerance of a zero-ohm link.</extracomment>
        <translation>aucune (un pont de zéro ohm)</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="260"/>
        <source>%1: %2 to %3</source>
        <extracomment>A tolerance and its range: %1 the tolerance (&quot;±1 %&quot;), %2 and %3 the least and the greatest value it allows.</extracomment>
        <translation>%1 : %2 à %3</translation>
    </message>
    <message>
        <location filename="../texts/code_reading_texts.cpp" line="268"/>
        <source>not given (no temperature-coefficient band)</source>
        <extracomment>A code without a temperature-coefficient band.</extracomment>
        <translation>non indiqué (pas d&apos;anneau de coefficient de température)</translation>
    </message>
</context>
<context>
    <name>CombinationResults</name>
    <message>
        <location filename="../texts/combination_texts.cpp" line="84"/>
        <source>%1 to %2</source>
        <extracomment>A worst-case range of resistances: from %1 to %2 (&quot;1.14 kΩ&quot;, &quot;1.26 kΩ&quot;).</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location filename="../texts/combination_texts.cpp" line="110"/>
        <source>line %1: &apos;%2&apos; is not a value</source>
        <extracomment>A line of the parts list that does not read as a value: %1 its number, %2 its text.</extracomment>
        <translation>ligne %1 : « %2 » n’est pas une valeur</translation>
    </message>
    <message>
        <location filename="../texts/combination_texts.cpp" line="113"/>
        <source>line %1: &apos;%2&apos; is not above zero</source>
        <extracomment>A line of the parts list with a value of zero or below: %1 its number, %2 its text.</extracomment>
        <translation>ligne %1 : « %2 » n’est pas supérieur à zéro</translation>
    </message>
    <message>
        <location filename="../texts/combination_texts.cpp" line="117"/>
        <source>line %1: &apos;%2&apos; lies beyond 1 µΩ to 1 PΩ</source>
        <extracomment>A line of the parts list whose value lies beyond 1 µΩ to 1 PΩ: %1 its number, %2 its text.</extracomment>
        <translation>ligne %1 : « %2 » est hors de 1 µΩ à 1 PΩ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../cli/bands_command.cpp" line="16"/>
        <source>the tolerance band, in per cent (default: 5%)</source>
        <translation>l’anneau de tolérance, en pour cent (par défaut : 5%)</translation>
    </message>
    <message>
        <location filename="../cli/bands_command.cpp" line="48"/>
        <source>the 4-band and 5-band codes of a value</source>
        <translation>les codes à 4 et à 5 anneaux d’une valeur</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="87"/>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="88"/>
        <source>show the version and exit</source>
        <translation>afficher la version et quitter</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="98"/>
        <source>Usage: %1 [COMMAND ARGUMENT...] [--json]</source>
        <translation>Usage : %1 [COMMANDE ARGUMENT...] [--json]</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="99"/>
        <source>Translates between resistor colour bands and ohms. Without a command, opens the window.</source>
        <translation>Traduit entre les anneaux de couleur des résistances et les ohms. Sans commande, ouvre la fenêtre.</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="102"/>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="103"/>
        <location filename="../cli/command_line.cpp" line="119"/>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="104"/>
        <source>%1 COMMAND --help shows what a command takes.</source>
        <translation>%1 COMMANDE --help montre ce qu’une commande accepte.</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="86"/>
        <source>answer with one JSON object (its fields: man chromohm)</source>
        <translation>répondre par un objet JSON (ses champs : man chromohm)</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="118"/>
        <source>Usage: %1 %2</source>
        <translation>Usage : %1 %2</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="129"/>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>« %1 --help » en dit plus.</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="173"/>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="216"/>
        <source>%1 is not an option</source>
        <translation>%1 n’est pas une option</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="222"/>
        <source>%1 is not a command</source>
        <translation>%1 n’est pas une commande</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="228"/>
        <source>a command is missing</source>
        <translation>il manque une commande</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="239"/>
        <location filename="../cli/command_line.cpp" line="249"/>
        <source>%1 takes no option --%2</source>
        <translation>%1 n’accepte pas l’option --%2</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="252"/>
        <source>--%1 is given more than once</source>
        <translation>--%1 est donnée plus d’une fois</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="259"/>
        <source>%1 needs %2</source>
        <translation>%1 attend %2</translation>
    </message>
    <message>
        <location filename="../cli/command_line.cpp" line="262"/>
        <location filename="../cli/open_command.cpp" line="31"/>
        <source>too many arguments for %1: %2</source>
        <translation>trop d’arguments pour %1 : %2</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="16"/>
        <source>%1 is not a value in ohms (for example 4k7, 4.7k or 4700)</source>
        <translation>%1 n’est pas une valeur en ohms (par exemple 4k7, 4.7k ou 4700)</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="26"/>
        <source>%1 is not a value in ohms: %2 cannot be read after %3</source>
        <translation>%1 n’est pas une valeur en ohms : %2 après %3 ne se lit pas</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="34"/>
        <source>%1 is below zero: not a resistance</source>
        <translation>%1 est inférieure à zéro : ce n’est pas une résistance</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="39"/>
        <source>%1 is out of range: values have at most %2 digits and lie between 1E-%2 and 1E+%2 ohms</source>
        <translation>%1 est hors limites : les valeurs ont au plus %2 chiffres et sont comprises entre 1E-%2 et 1E+%2 ohms</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="55"/>
        <source>%1 is not a band colour (black, brown, red, orange, yellow, green, blue, violet, grey, white, gold, silver)</source>
        <translation>%1 n’est pas une couleur d’anneau (noir, marron, rouge, orange, jaune, vert, bleu, violet, gris, blanc, or, argent)</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="64"/>
        <source>no band colours given</source>
        <translation>aucune couleur d’anneau donnée</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="81"/>
        <source>a code has %1 to %2 bands, not %3</source>
        <translation>un code a de %1 à %2 anneaux, pas %3</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="90"/>
        <source>band %1 is %2, which cannot be %3</source>
        <translation>l’anneau %1 est %2, qui ne peut pas être %3</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="98"/>
        <source>a digit</source>
        <translation>un chiffre</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="101"/>
        <source>a multiplier</source>
        <translation>un multiplicateur</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="103"/>
        <source>a tolerance</source>
        <translation>une tolérance</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="105"/>
        <source>a temperature coefficient</source>
        <translation>un coefficient de température</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="134"/>
        <source>%1 is not a tolerance a band carries (20%, 10%, 5%, 2%, 1%, 0.5%, 0.25%, 0.1%, 0.05%, 0.02%, 0.01%)</source>
        <translation>%1 n’est pas une tolérance que porte un anneau (20%, 10%, 5%, 2%, 1%, 0.5%, 0.25%, 0.1%, 0.05%, 0.02%, 0.01%)</translation>
    </message>
    <message>
        <location filename="../cli/readers.cpp" line="153"/>
        <source>%1 is not an E series (E3, E6, E12, E24, E48, E96, E192)</source>
        <translation>%1 n’est pas une série E (E3, E6, E12, E24, E48, E96, E192)</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="53"/>
        <location filename="../cli/series_command.cpp" line="18"/>
        <source>the E series (default: E24)</source>
        <translation>la série E (par défaut : E24)</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="56"/>
        <source>the parts to choose from: one value a line, or CSV</source>
        <translation>les composants au choix : une valeur par ligne, ou CSV</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="59"/>
        <source>the series&apos; parts from LOW to HIGH ohms (default: 1-10M)</source>
        <translation>les composants de la série de LOW à HIGH ohms (par défaut : 1-10M)</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="64"/>
        <source>a value not to use (may be repeated)</source>
        <translation>une valeur à ne pas utiliser (peut être répétée)</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="68"/>
        <source>the parts&apos; tolerance, in per cent (default: the series&apos; usual, or 5%)</source>
        <translation>la tolérance des composants, en pour cent (par défaut : celle de la série, ou 5 %)</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="76"/>
        <source>--parts-file takes no --series or --range</source>
        <translation>--parts-file ne prend ni --series ni --range</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="83"/>
        <source>%1 cannot be read as a parts list</source>
        <translation>%1 ne se lit pas comme une liste de composants</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="107"/>
        <location filename="../cli/divider_command.cpp" line="58"/>
        <location filename="../cli/open_command.cpp" line="68"/>
        <source>%1 is not a range of values (for example 1-10M)</source>
        <translation>%1 n’est pas une plage de valeurs (par exemple 1-10M)</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="135"/>
        <source>%1 is not a tolerance in per cent (for example 5%)</source>
        <translation>%1 n’est pas une tolérance en pour cent (par exemple 5 %)</translation>
    </message>
    <message>
        <location filename="../cli/series_command.cpp" line="20"/>
        <source>the tolerance, in per cent (default: 5%)</source>
        <translation>la tolérance, en pour cent (par défaut : 5%)</translation>
    </message>
    <message>
        <location filename="../cli/series_command.cpp" line="87"/>
        <source>nearest: %1</source>
        <translation>valeurs voisines : %1</translation>
    </message>
    <message>
        <location filename="../cli/series_command.cpp" line="88"/>
        <source>±%1 %: %2</source>
        <translation>±%1 % : %2</translation>
    </message>
    <message>
        <location filename="../cli/series_command.cpp" line="90"/>
        <source>SMD: %1</source>
        <translation>CMS : %1</translation>
    </message>
    <message>
        <location filename="../cli/series_command.cpp" line="98"/>
        <source>whether a value is in an E series, its nearest members, its tolerance range and its SMD markings</source>
        <translation>si une valeur est dans une série E, les valeurs de la série les plus proches, sa plage de tolérance et ses marquages CMS</translation>
    </message>
    <message>
        <location filename="../cli/smd_command.cpp" line="33"/>
        <source>%1 is not an SMD marking (for example 472, 4R7, 4701 or 01C)</source>
        <translation>%1 n’est pas un marquage CMS (par exemple 472, 4R7, 4701 ou 01C)</translation>
    </message>
    <message>
        <location filename="../cli/smd_command.cpp" line="47"/>
        <source>the value of an SMD resistor&apos;s marking</source>
        <translation>la valeur du marquage d’une résistance CMS</translation>
    </message>
    <message>
        <location filename="../cli/value_command.cpp" line="68"/>
        <source>from the other end (%1): %2</source>
        <translation>lu depuis l’autre bout (%1) : %2</translation>
    </message>
    <message>
        <location filename="../cli/value_command.cpp" line="80"/>
        <source>the value of a code of 3 to 6 bands, named from the first band</source>
        <translation>la valeur d’un code de 3 à 6 anneaux, nommés depuis le premier</translation>
    </message>
    <message>
        <location filename="../cli/words.cpp" line="11"/>
        <source>no %1-band code</source>
        <translation>pas de code à %1 anneaux</translation>
    </message>
    <message>
        <location filename="../cli/words.cpp" line="12"/>
        <source>%1-band: %2</source>
        <translation>%1 anneaux : %2</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="44"/>
        <source>%1 is empty</source>
        <translation>%1 est vide</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="46"/>
        <source>%1 is not an image that can be read</source>
        <translation>%1 n’est pas une image lisible</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="48"/>
        <source>%1 is damaged: its image cannot be decoded</source>
        <translation>%1 est endommagé : son image ne peut être décodée</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="50"/>
        <source>%1 is too large to read</source>
        <translation>%1 est trop grand pour être lu</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="52"/>
        <source>no resistor found in %1</source>
        <translation>aucune résistance trouvée dans %1</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="54"/>
        <source>more than one resistor in %1: crop the photo to one</source>
        <translation>plus d’une résistance dans %1 : recadrez la photo sur une seule</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="56"/>
        <source>the bands in %1 cannot be read as a code</source>
        <translation>les anneaux de %1 ne forment aucun code</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="58"/>
        <source>%1 could not be read</source>
        <translation>%1 n’a pas pu être lu</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="67"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="75"/>
        <source>the photo reader cannot be loaded: %1</source>
        <translation>le lecteur de photos ne peut être chargé : %1</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="96"/>
        <source>%1 (not sure)</source>
        <translation>%1 (pas sûr)</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="99"/>
        <source>or %1</source>
        <translation>ou %1</translation>
    </message>
    <message>
        <location filename="../cli/photo_command.cpp" line="114"/>
        <source>the bands and value of the resistor in a photo</source>
        <translation>les anneaux et la valeur de la résistance d’une photo</translation>
    </message>
    <message>
        <location filename="../cli/combine_command.cpp" line="20"/>
        <source>networks of up to N parts, 1 to 4 (default: 4)</source>
        <translation>des réseaux d’au plus N composants, 1 à 4 (par défaut : 4)</translation>
    </message>
    <message>
        <location filename="../cli/combine_command.cpp" line="30"/>
        <location filename="../cli/open_command.cpp" line="45"/>
        <source>%1 is not a resistance from 1 µΩ to 1 PΩ</source>
        <translation>%1 n’est pas une résistance de 1 µΩ à 1 PΩ</translation>
    </message>
    <message>
        <location filename="../cli/combine_command.cpp" line="38"/>
        <source>%1 is not a count of parts from 1 to 4</source>
        <translation>%1 n’est pas un nombre de composants de 1 à 4</translation>
    </message>
    <message>
        <location filename="../cli/combine_command.cpp" line="69"/>
        <source>1 part:</source>
        <translation>1 composant :</translation>
    </message>
    <message>
        <location filename="../cli/combine_command.cpp" line="70"/>
        <source>%1 parts:</source>
        <translation>%1 composants :</translation>
    </message>
    <message>
        <location filename="../cli/combine_command.cpp" line="74"/>
        <source>too many parts for three or four: choose %1 or fewer</source>
        <translation>trop de composants pour trois ou quatre : en choisir %1 au plus</translation>
    </message>
    <message>
        <location filename="../cli/combine_command.cpp" line="90"/>
        <source>the networks of up to four standard parts nearest a resistance</source>
        <translation>les réseaux d’au plus quatre composants normalisés les plus proches d’une résistance</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="60"/>
        <source>the input voltage</source>
        <translation>la tension d’entrée</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="62"/>
        <source>the output voltage wanted</source>
        <translation>la tension de sortie voulue</translation>
    </message>
    <message>
        <location filename="../cli/divider_command.cpp" line="19"/>
        <source>R1 + R2 from LOW to HIGH ohms</source>
        <translation>R1 + R2 de LOW à HIGH ohms</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="37"/>
        <source>divider needs --%1</source>
        <translation>divider demande --%1</translation>
    </message>
    <message>
        <location filename="../cli/combination_options.cpp" line="46"/>
        <source>%1 is not a voltage above zero</source>
        <translation>%1 n’est pas une tension supérieure à zéro</translation>
    </message>
    <message>
        <location filename="../cli/divider_command.cpp" line="46"/>
        <location filename="../cli/open_command.cpp" line="56"/>
        <source>--vout must be below --vin</source>
        <translation>--vout doit être inférieure à --vin</translation>
    </message>
    <message>
        <location filename="../cli/divider_command.cpp" line="96"/>
        <source>R1 %1, R2 %2: %3 (%4), %5 to %6, %7</source>
        <extracomment>One divider: %1 R1, %2 R2, %3 Vout, %4 its error, %5 to %6 the worst case, %7 the current.</extracomment>
        <translation>R1 %1, R2 %2 : %3 (%4), %5 à %6, %7</translation>
    </message>
    <message>
        <location filename="../cli/divider_command.cpp" line="104"/>
        <source>2 parts:</source>
        <translation>2 composants :</translation>
    </message>
    <message>
        <location filename="../cli/divider_command.cpp" line="105"/>
        <source>3 or 4 parts:</source>
        <translation>3 ou 4 composants :</translation>
    </message>
    <message>
        <location filename="../cli/divider_command.cpp" line="114"/>
        <source>the voltage dividers of standard parts nearest an output voltage</source>
        <translation>les diviseurs de tension en composants normalisés les plus proches d’une tension de sortie</translation>
    </message>
    <message>
        <location filename="../cli/open_command.cpp" line="20"/>
        <source>opens a Combinations window too, on VALUE as the resistance wanted or on --vin and --vout</source>
        <translation>ouvre aussi une fenêtre « Combinaisons », sur VALUE comme résistance voulue ou sur --vin et --vout</translation>
    </message>
    <message>
        <location filename="../cli/open_command.cpp" line="35"/>
        <source>--vin and --vout are given together</source>
        <translation>--vin et --vout se donnent ensemble</translation>
    </message>
    <message>
        <location filename="../cli/open_command.cpp" line="37"/>
        <source>a target or --vin and --vout, not both</source>
        <translation>une cible ou --vin et --vout, pas les deux</translation>
    </message>
    <message>
        <location filename="../cli/open_command.cpp" line="83"/>
        <source>--%1 needs --combinations</source>
        <translation>--%1 demande --combinations</translation>
    </message>
    <message>
        <location filename="../cli/open_command.cpp" line="114"/>
        <source>opens the window with a value on Value to Colors, or with bands on Colors to Value; with --combinations, a Combinations window over it</source>
        <translation>ouvre la fenêtre avec une valeur sous « Valeur vers couleurs » ou avec des anneaux sous « Couleurs vers valeur » ; avec --combinations, une fenêtre « Combinaisons » par-dessus</translation>
    </message>
</context>
<context>
    <name>CopyMenu</name>
    <message>
        <location filename="../ui/copy_offer.cpp" line="38"/>
        <source>Copy</source>
        <extracomment>Context menu of a result: copies the result&apos;s own text.</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../ui/copy_offer.cpp" line="40"/>
        <source>Copy value</source>
        <extracomment>Context menu of a result or a drawn resistor: copies the value with its unit, &quot;4.7 kΩ&quot;.</extracomment>
        <translation>Copier la valeur</translation>
    </message>
    <message>
        <location filename="../ui/copy_offer.cpp" line="44"/>
        <source>Copy bands</source>
        <extracomment>Context menu of a result or a drawn resistor: copies the bands, &quot;yellow, violet, red, gold&quot;.</extracomment>
        <translation>Copier les anneaux</translation>
    </message>
</context>
<context>
    <name>EntryReading</name>
    <message>
        <location filename="../texts/result_texts.cpp" line="273"/>
        <source>not a number</source>
        <extracomment>Beside an entry whose text begins with no number (&quot;abc&quot;).</extracomment>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="282"/>
        <source>%1: a resistance cannot be negative</source>
        <extracomment>Beside the entry: %1 the value read, below zero (&quot;−5 Ω&quot;).</extracomment>
        <translation>%1 : une résistance ne peut être négative</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="286"/>
        <source>%1 is below the smallest 4-band code, %2</source>
        <extracomment>Beside the entry: %1 the value read (&quot;0.001 Ω&quot;), %2 the smallest value a 4-band code carries (&quot;0.01 Ω&quot;); the code shown means 0 Ω.</extracomment>
        <translation>%1 est sous le plus petit code à 4 anneaux, %2</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="290"/>
        <source>read as %1</source>
        <extracomment>Beside the entry: the value it was read as, %1 (&quot;4.7 kΩ&quot;).</extracomment>
        <translation>lu comme %1</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="294"/>
        <source>“%1” not read</source>
        <extracomment>Beside the entry, after &quot;−5 Ω: a resistance cannot be negative&quot;: %1 the text after the number that was not read (&quot;x&quot;). Short: the line has room for little more.</extracomment>
        <translation>« %1 » non lu</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="298"/>
        <source>“%1” after %2 was not read</source>
        <extracomment>Beside the entry, after what it was read as: %1 the text after the number that was not read (&quot;k&quot;), %2 the text that was read (&quot;4k7&quot;).</extracomment>
        <translation>« %1 » après %2 n’a pas été lu</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="302"/>
        <source>; </source>
        <extracomment>Joins the parts of the line beside an entry: &quot;read as 4.7 kΩ; “k” after 4k7 was not read&quot;.</extracomment>
        <translation> ; </translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="310"/>
        <source>Band %1 is not picked yet</source>
        <extracomment>Beside the Colors to Value results while a digit band is not picked: %1 its number, 1 to 3.</extracomment>
        <translation>L’anneau %1 n’est pas encore choisi</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="312"/>
        <source>The multiplier is not picked yet</source>
        <extracomment>Beside the Colors to Value results while the multiplier band is not picked.</extracomment>
        <translation>Le multiplicateur n’est pas encore choisi</translation>
    </message>
</context>
<context>
    <name>Launchers</name>
    <message>
        <location filename="../about/launchers.h" line="37"/>
        <source>System Information Is Unavailable At This Time</source>
        <extracomment>Message when the system information viewer cannot be started (its title is the program&apos;s name).</extracomment>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>SearchResults</name>
    <message>
        <location filename="../search_provider/search_results.cpp" line="84"/>
        <source>Read from the other end: %1</source>
        <extracomment>Under a value read from the last band typed: the bands in the order read.</extracomment>
        <translation>Lu depuis l’autre bout : %1</translation>
    </message>
    <message>
        <location filename="../search_provider/search_results.cpp" line="120"/>
        <source>%1-band code of %2</source>
        <extracomment>Under the bands of a typed value: &quot;4-band code of 4.7 kΩ ±5 %&quot;.</extracomment>
        <translation>Code à %1 anneaux de %2</translation>
    </message>
    <message>
        <location filename="../search_provider/combination_results.cpp" line="35"/>
        <source>combine|make</source>
        <extracomment>Words that may begin a desktop search for the parts that make a resistance (&quot;combine 1k234&quot;), separated by |. The English words are read too.</extracomment>
        <translation>combiner|combine|faire|fais</translation>
    </message>
    <message>
        <location filename="../search_provider/combination_results.cpp" line="38"/>
        <source>from|in|of</source>
        <extracomment>Words that may stand before an E series in a desktop search (&quot;1k234 from E24&quot;), separated by |. The English words are read too.</extracomment>
        <translation>de|en|dans|parmi</translation>
    </message>
    <message>
        <location filename="../search_provider/combination_results.cpp" line="41"/>
        <source>divider</source>
        <extracomment>Words that may begin a desktop search for a voltage divider (&quot;divider 12 3.3&quot;), separated by |. The English words are read too.</extracomment>
        <translation>diviseur|pont</translation>
    </message>
    <message>
        <location filename="../search_provider/combination_results.cpp" line="44"/>
        <source>to</source>
        <extracomment>Words between a divider&apos;s two voltages in a desktop search (&quot;12V to 3.3V&quot;), separated by |. The English words are read too.</extracomment>
        <translation>à|vers</translation>
    </message>
    <message>
        <location filename="../search_provider/combination_results.cpp" line="274"/>
        <source>%1 (%2)</source>
        <extracomment>A desktop search&apos;s network of parts for a wanted resistance, and its error: &quot;1.2 kΩ + 33 Ω (−0.08104 %)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../search_provider/combination_results.cpp" line="283"/>
        <source>1 part from %1 for %2: %3</source>
        <extracomment>Under a desktop search&apos;s single part: %1 the E series, %2 the wanted resistance, %3 the part&apos;s value.</extracomment>
        <translation>1 composant de la série %1 pour %2 : %3</translation>
    </message>
    <message>
        <location filename="../search_provider/combination_results.cpp" line="286"/>
        <source>%1 parts from %2 for %3: %4</source>
        <extracomment>Under a desktop search&apos;s network: %1 how many parts (2 to 4), %2 the E series, %3 the wanted resistance, %4 the network&apos;s exact value.</extracomment>
        <translation>%1 composants de la série %2 pour %3 : %4</translation>
    </message>
    <message>
        <location filename="../search_provider/combination_results.cpp" line="338"/>
        <source>R1 %1, R2 %2 (%3)</source>
        <extracomment>A desktop search&apos;s voltage divider and the error of its output: &quot;R1 27 kΩ, R2 10 kΩ (−1.729 %)&quot;.</extracomment>
        <translation>R1 %1, R2 %2 (%3)</translation>
    </message>
    <message>
        <location filename="../search_provider/combination_results.cpp" line="342"/>
        <source>Divider of %1 %2 parts, %3 to %4: %5</source>
        <extracomment>Under a desktop search&apos;s voltage divider: %1 how many parts (2 to 4), %2 the E series, %3 the input voltage, %4 the output wanted, %5 the divider&apos;s output.</extracomment>
        <translation>Diviseur de %1 composants %2, %3 vers %4 : %5</translation>
    </message>
    <message>
        <location filename="../search_provider/combination_results.cpp" line="349"/>
        <source>R1 %1, R2 %2</source>
        <extracomment>A voltage divider to copy: &quot;R1 27 kΩ, R2 10 kΩ&quot;.</extracomment>
        <translation>R1 %1, R2 %2</translation>
    </message>
</context>
<context>
    <name>StandardValuesResults</name>
    <message>
        <location filename="../texts/band_texts.cpp" line="227"/>
        <source>no band</source>
        <extracomment>A tolerance band left off, in a list of band colours (&quot;no band, red, brown&quot;).</extracomment>
        <translation>sans anneau</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="53"/>
        <source>%1 is in no E series</source>
        <extracomment>Series membership: %1 a value (&quot;0 Ω&quot;) in no E series at all.</extracomment>
        <translation>%1 n’est dans aucune série E</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="50"/>
        <source>%1 is below zero: not a resistance</source>
        <extracomment>Series membership of a negative value (%1, &quot;−4.7 kΩ&quot;).</extracomment>
        <translation>%1 est négatif : pas une résistance</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="62"/>
        <source>%1 is in %2, also %3</source>
        <extracomment>Series membership: %1 the value, %2 the series picked (&quot;E24&quot;), %3 the other series it is in (&quot;E3, E6, E12, E192&quot;). One line of 335 px with the longest lists.</extracomment>
        <translation>%1 est dans %2, aussi dans %3</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="59"/>
        <source>%1 is in %2</source>
        <extracomment>Series membership: %1 the value, %2 the series picked, the only one it is in.</extracomment>
        <translation>%1 est dans %2</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="66"/>
        <source>%1 is not in %2 or any other E series</source>
        <extracomment>Series membership: %1 the value, %2 the series picked; it is in no E series.</extracomment>
        <translation>%1 n’est ni dans %2 ni dans une autre série E</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="69"/>
        <source>%1 is not in %2, but in %3</source>
        <extracomment>Series membership: %1 the value, %2 the series picked, %3 the series it is in.</extracomment>
        <translation>%1 n’est pas dans %2, mais dans %3</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="81"/>
        <source>%1 to %2</source>
        <extracomment>Tolerance range: from %1 to %2 (values as the program writes them).</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="44"/>
        <source>none</source>
        <extracomment>No such value, range, marking or code (&quot;none&quot;).</extracomment>
        <translation>aucune</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="96"/>
        <source>not a marking</source>
        <extracomment>The typed SMD marking is not one.</extracomment>
        <translation>pas un marquage</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="102"/>
        <source>%1 (3-digit)</source>
        <extracomment>The typed SMD marking&apos;s value, %1, read as a code of three digits (&quot;472&quot;).</extracomment>
        <translation>%1 (3 chiffres)</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="105"/>
        <source>%1 (4-digit)</source>
        <extracomment>The typed SMD marking&apos;s value, %1, read as a code of four digits (&quot;4701&quot;).</extracomment>
        <translation>%1 (4 chiffres)</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="110"/>
        <source>%1 (EIA-96)</source>
        <extracomment>The typed SMD marking&apos;s value, %1, read as an EIA-96 code (&quot;01C&quot;).</extracomment>
        <translation>%1 (EIA-96)</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="118"/>
        <source>no 4-band code</source>
        <extracomment>The value has no 4-band colour code.</extracomment>
        <translation>pas de code à 4 anneaux</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="120"/>
        <source>no 5-band code</source>
        <extracomment>The value has no 5-band colour code.</extracomment>
        <translation>pas de code à 5 anneaux</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="195"/>
        <source>%1 ±%2 %</source>
        <extracomment>A resistance with its tolerance: &quot;4.7 kΩ ±5 %&quot;.</extracomment>
        <translation>%1 ±%2 %</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="203"/>
        <source>%1, %2 ppm/K</source>
        <extracomment>A resistance and tolerance (%1), with the temperature coefficient of its 6-band code: &quot;10 kΩ ±1 %, 100 ppm/K&quot;.</extracomment>
        <translation>%1, %2 ppm/K</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="221"/>
        <source>%1: cannot be read backwards (%2 as a digit)</source>
        <extracomment>A code read from the other end: %1 its bands (&quot;gold, red, grey, yellow&quot;), %2 the band that cannot be a digit there (&quot;gold&quot;). Up to four lines of 335 px.</extracomment>
        <translation>%1 : illisible à l’envers (%2 comme chiffre)</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="226"/>
        <source>%1: cannot be read backwards (%2 as a multiplier)</source>
        <extracomment>A code read from the other end: %1 its bands, %2 the band that cannot be a multiplier there. Up to four lines of 335 px.</extracomment>
        <translation>%1 : illisible à l’envers (%2 comme multiplicateur)</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="235"/>
        <source>%1: cannot be read backwards (%2 as a tolerance)</source>
        <extracomment>A code read from the other end: %1 its bands, %2 the band that cannot be a tolerance there (&quot;black&quot;). Up to four lines of 335 px.</extracomment>
        <translation>%1 : illisible à l’envers (%2 comme tolérance)</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="242"/>
        <source>%1: %2, in %3</source>
        <extracomment>A code read from the other end: %1 its bands, %2 the value they read, %3 the series picked, which has the value.</extracomment>
        <translation>%1 : %2, dans %3</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="245"/>
        <source>%1: %2, not in %3</source>
        <extracomment>A code read from the other end: %1 its bands, %2 the value they read, %3 the series picked, which does not have the value.</extracomment>
        <translation>%1 : %2, hors de %3</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="258"/>
        <source>%1 and %2</source>
        <extracomment>The two nearest members of the series, below and above the value.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="87"/>
        <source>3-digit: %1, 4-digit: %2, EIA-96: %3</source>
        <extracomment>The value&apos;s SMD markings in each code (a marking or &quot;none&quot;); one line of 335 px.</extracomment>
        <translation>3 chiffres : %1, 4 chiffres : %2, EIA-96 : %3</translation>
    </message>
</context>
<context>
    <name>bands</name>
    <message>
        <location filename="../texts/band_texts.cpp" line="21"/>
        <source>Black</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Noir</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="23"/>
        <source>Brown</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Marron</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="25"/>
        <source>Red</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Rouge</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="27"/>
        <source>Orange</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="29"/>
        <source>Yellow</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Jaune</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="31"/>
        <source>Green</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Vert</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="33"/>
        <source>Blue</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Bleu</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="35"/>
        <source>Violet</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Violet</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="37"/>
        <source>Grey</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Gris</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="39"/>
        <source>White</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Blanc</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="41"/>
        <source>Gold</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Or</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="43"/>
        <source>Silver</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Argent</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="46"/>
        <source>Pink</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 3: Pink, × 0.001&quot;): the multiplier band of IEC 60062:2016 for a thousandth.</extracomment>
        <translation>Rose</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="49"/>
        <source>0 - Black</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. Its field shows 54 px (about 10 characters); keep the form &quot;0 - Schwarz&quot;: a wider item is set a little narrower.</extracomment>
        <translation>0 - Noir</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="52"/>
        <source>1 - Brown</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. Its field shows 54 px (about 10 characters); keep the form &quot;0 - Schwarz&quot;: a wider item is set a little narrower.</extracomment>
        <translation>1 - Marron</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="55"/>
        <source>2 - Red</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. Its field shows 54 px (about 10 characters); keep the form &quot;0 - Schwarz&quot;: a wider item is set a little narrower.</extracomment>
        <translation>2 - Rouge</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="58"/>
        <source>3 - Orange</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. Its field shows 54 px (about 10 characters); keep the form &quot;0 - Schwarz&quot;: a wider item is set a little narrower.</extracomment>
        <translation>3 - Orange</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="61"/>
        <source>4 - Yellow</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. Its field shows 54 px (about 10 characters); keep the form &quot;0 - Schwarz&quot;: a wider item is set a little narrower.</extracomment>
        <translation>4 - Jaune</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="64"/>
        <source>5 - Green</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. Its field shows 54 px (about 10 characters); keep the form &quot;0 - Schwarz&quot;: a wider item is set a little narrower.</extracomment>
        <translation>5 - Vert</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="67"/>
        <source>6 - Blue</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. Its field shows 54 px (about 10 characters); keep the form &quot;0 - Schwarz&quot;: a wider item is set a little narrower.</extracomment>
        <translation>6 - Bleu</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="70"/>
        <source>7 - Violet</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. Its field shows 54 px (about 10 characters); keep the form &quot;0 - Schwarz&quot;: a wider item is set a little narrower.</extracomment>
        <translation>7 - Violet</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="73"/>
        <source>8 - Grey</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. Its field shows 54 px (about 10 characters); keep the form &quot;0 - Schwarz&quot;: a wider item is set a little narrower.</extracomment>
        <translation>8 - Gris</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="76"/>
        <source>9 - White</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. Its field shows 54 px (about 10 characters); keep the form &quot;0 - Schwarz&quot;: a wider item is set a little narrower.</extracomment>
        <translation>9 - Blanc</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="79"/>
        <source>0.1 - Gold</source>
        <extracomment>Multiplier picker item: the factor as the program writes numbers (a point, not a comma), &quot; - &quot; and the colour. Its field shows 62 px; keep the form &quot;0.01 - Argent&quot; (set narrower).</extracomment>
        <translation>0.1 - Or</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="82"/>
        <source>0.01 - Silver</source>
        <extracomment>Multiplier picker item: the factor as the program writes numbers (a point, not a comma), &quot; - &quot; and the colour. Its field shows 62 px; keep the form &quot;0.01 - Argent&quot; (set narrower).</extracomment>
        <translation>0.01 - Argent</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="85"/>
        <source>No Band</source>
        <extracomment>Tolerance picker item on Colors to Value: a resistor with no tolerance band. Its field shows 54 px; the same words end &quot;20% - No Band&quot;.</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="88"/>
        <source>1% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 1%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="91"/>
        <source>2% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 2%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="94"/>
        <source>5% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 5%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="97"/>
        <source>10% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 10%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="100"/>
        <source>20% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 20%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="103"/>
        <source>0.5% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 0.5%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="106"/>
        <source>0.25% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 0.25%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="109"/>
        <source>0.1% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 0.1%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="112"/>
        <source>0.05% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 0.05%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="115"/>
        <source>0.02% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 0.02%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="118"/>
        <source>0.01% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Up to three lines of 145 px.</extracomment>
        <translation>Tolérance 0.01%</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="121"/>
        <source>1% - Brown</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>1% - Marron</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="124"/>
        <source>2% - Red</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>2% - Rouge</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="127"/>
        <source>5% - Gold</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>5% - Or</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="130"/>
        <source>10% - Silver</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>10% - Argent</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="133"/>
        <source>20% - No Band</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>20% - Aucun</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="136"/>
        <source>0.5% - Green</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>0.5% - Vert</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="139"/>
        <source>0.25% - Blue</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>0.25% - Bleu</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="142"/>
        <source>0.1% - Violet</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>0.1% - Violet</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="145"/>
        <source>0.05% - Orange</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>0.05% - Orange</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="148"/>
        <source>0.02% - Yellow</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>0.02% - Jaune</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="151"/>
        <source>0.01% - Grey</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Its field shows 86 px.</extracomment>
        <translation>0.01% - Gris</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="161"/>
        <source>±20 % M - No Band</source>
        <extracomment>Tolerance picker item on Standard Values: the tolerance as it is, its letter, &quot; - &quot; and the colour. Its field shows 102 px.</extracomment>
        <translation>±20 % M - Aucun</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="163"/>
        <source>±10 % K - Silver</source>
        <extracomment>Tolerance picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>±10 % K - Argent</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="165"/>
        <source>±5 % J - Gold</source>
        <extracomment>Tolerance picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>±5 % J - Or</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="167"/>
        <source>±2 % G - Red</source>
        <extracomment>Tolerance picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>±2 % G - Rouge</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="169"/>
        <source>±1 % F - Brown</source>
        <extracomment>Tolerance picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>±1 % F - Marron</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="171"/>
        <source>±0.5 % D - Green</source>
        <extracomment>Tolerance picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>±0.5 % D - Vert</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="173"/>
        <source>±0.25 % C - Blue</source>
        <extracomment>Tolerance picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>±0.25 % C - Bleu</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="175"/>
        <source>±0.1 % B - Violet</source>
        <extracomment>Tolerance picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>±0.1 % B - Violet</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="177"/>
        <source>±0.05 % W - Orange</source>
        <extracomment>Tolerance picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>±0.05 % W - Orange</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="179"/>
        <source>±0.02 % P - Yellow</source>
        <extracomment>Tolerance picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>±0.02 % P - Jaune</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="181"/>
        <source>±0.01 % L - Grey</source>
        <extracomment>Tolerance picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>±0.01 % L - Gris</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="184"/>
        <source>250 ppm/K - Black</source>
        <extracomment>Temperature-coefficient picker item on Standard Values: the coefficient as it is, &quot; - &quot; and the colour. Its field shows 102 px.</extracomment>
        <translation>250 ppm/K - Noir</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="186"/>
        <source>100 ppm/K - Brown</source>
        <extracomment>Temperature-coefficient picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>100 ppm/K - Marron</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="188"/>
        <source>50 ppm/K - Red</source>
        <extracomment>Temperature-coefficient picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>50 ppm/K - Rouge</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="190"/>
        <source>15 ppm/K - Orange</source>
        <extracomment>Temperature-coefficient picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>15 ppm/K - Orange</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="192"/>
        <source>25 ppm/K - Yellow</source>
        <extracomment>Temperature-coefficient picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>25 ppm/K - Jaune</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="194"/>
        <source>20 ppm/K - Green</source>
        <extracomment>Temperature-coefficient picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>20 ppm/K - Vert</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="196"/>
        <source>10 ppm/K - Blue</source>
        <extracomment>Temperature-coefficient picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>10 ppm/K - Bleu</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="198"/>
        <source>5 ppm/K - Violet</source>
        <extracomment>Temperature-coefficient picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>5 ppm/K - Violet</translation>
    </message>
    <message>
        <location filename="../texts/band_texts.cpp" line="200"/>
        <source>1 ppm/K - Grey</source>
        <extracomment>Temperature-coefficient picker item on Standard Values. Its field shows 102 px.</extracomment>
        <translation>1 ppm/K - Gris</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="137"/>
        <source>%1 Kilo</source>
        <extracomment>An abbreviated value on Colors to Value: %1 the number of thousands (&quot;47 Kilo&quot; for 47,000 ohms), in a box 65 px wide.</extracomment>
        <translation>%1 kilo</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="141"/>
        <source>%1 Mega</source>
        <extracomment>An abbreviated value on Colors to Value: %1 the number of millions (&quot;4.7 Mega&quot; for 4,700,000 ohms), in a box 65 px wide.</extracomment>
        <translation>%1 méga</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="145"/>
        <source>%1 Giga</source>
        <extracomment>An abbreviated value on Colors to Value: %1 the number of billions (&quot;1 Giga&quot; for 1,000,000,000 ohms), in a box 65 px wide.</extracomment>
        <translation>%1 giga</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="160"/>
        <source>%1 Kilo ohms</source>
        <extracomment>An abbreviated value on Value to Colors, the unit written out: %1 the number of kiloohms (&quot;4.7 Kilo ohms&quot;).</extracomment>
        <translation>%1 kilohms</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="164"/>
        <source>%1 Mega ohms</source>
        <extracomment>An abbreviated value on Value to Colors, the unit written out: %1 the number of megaohms (&quot;4.7 Mega ohms&quot;).</extracomment>
        <translation>%1 mégohms</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="168"/>
        <source>%1 Giga ohms</source>
        <extracomment>An abbreviated value on Value to Colors, the unit written out: %1 the number of gigaohms (&quot;1.0 Giga ohms&quot;).</extracomment>
        <translation>%1 gigaohms</translation>
    </message>
    <message>
        <location filename="../texts/result_texts.cpp" line="174"/>
        <source>%1 ohms</source>
        <extracomment>An abbreviated value on Value to Colors, the unit written out: %1 the number of ohms (&quot;330 ohms&quot;).</extracomment>
        <translation>%1 ohms</translation>
    </message>
</context>
<context>
    <name>camera::CameraWindow</name>
    <message>
        <location filename="../camera/camera_window.cpp" line="54"/>
        <location filename="../camera/camera_window.cpp" line="64"/>
        <source>Camera</source>
        <extracomment>Title of the window with the camera&apos;s live picture.</extracomment>
        <translation>Caméra</translation>
    </message>
    <message>
        <location filename="../camera/camera_window.cpp" line="61"/>
        <source>C&amp;amera:</source>
        <extracomment>Caption of the chooser of which camera to use; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Caméra :</translation>
    </message>
    <message>
        <location filename="../camera/camera_window.cpp" line="74"/>
        <source>Camera status</source>
        <extracomment>The camera window&apos;s line that says what it is doing, for a screen reader.</extracomment>
        <translation>État de la caméra</translation>
    </message>
    <message>
        <location filename="../camera/camera_window.cpp" line="79"/>
        <source>Camera picture</source>
        <extracomment>The camera&apos;s live picture, for a screen reader.</extracomment>
        <translation>Image de la caméra</translation>
    </message>
    <message>
        <location filename="../camera/camera_window.cpp" line="84"/>
        <source>&amp;Take Picture</source>
        <extracomment>Takes the camera&apos;s picture shown and reads the resistor&apos;s bands from it.</extracomment>
        <translation>&amp;Prendre la photo</translation>
    </message>
    <message>
        <location filename="../camera/camera_window.cpp" line="86"/>
        <source>Take picture</source>
        <translation>Prendre la photo</translation>
    </message>
    <message>
        <location filename="../camera/camera_window.cpp" line="92"/>
        <source>Cancel</source>
        <extracomment>Closes the camera window without taking a picture.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../camera/camera_window.cpp" line="129"/>
        <source>No camera is connected.</source>
        <extracomment>In the camera window when no camera is connected (any more).</extracomment>
        <translation>Aucune caméra n’est branchée.</translation>
    </message>
    <message>
        <location filename="../camera/camera_window.cpp" line="147"/>
        <source>The camera cannot be used: %1</source>
        <extracomment>In the camera window when the camera fails; %1 the system&apos;s reason.</extracomment>
        <translation>La caméra ne peut pas être utilisée : %1</translation>
    </message>
    <message>
        <location filename="../camera/camera_window.cpp" line="151"/>
        <source>Starting the camera…</source>
        <extracomment>In the camera window until the camera&apos;s first picture arrives.</extracomment>
        <translation>Démarrage de la caméra…</translation>
    </message>
    <message>
        <location filename="../camera/camera_window.cpp" line="165"/>
        <source>Hold the resistor in the light, its bands facing the camera, and take the picture.</source>
        <extracomment>In the camera window once its picture shows.</extracomment>
        <translation>Tenez la résistance à la lumière, ses anneaux face à la caméra, et prenez la photo.</translation>
    </message>
</context>
<context>
    <name>chromohm::AboutBox</name>
    <message>
        <location filename="../about/about_box.cpp" line="24"/>
        <source>Chromohm icon</source>
        <extracomment>Spoken name of the program&apos;s icon in the About box.</extracomment>
        <translation>Icône de Chromohm</translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="29"/>
        <source>Head On Over To </source>
        <extracomment>Line above the web address: one line of 89 px (the address follows below).</extracomment>
        <translation>Rendez-vous sur </translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="33"/>
        <source>Opens the web page</source>
        <extracomment>Spoken description of the web address link.</extracomment>
        <translation>Ouvre la page web</translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="36"/>
        <source>To check out my other projects, and  check for any updates that might of happened to this program.</source>
        <extracomment>Under the web address: two lines of 265 px at most.</extracomment>
        <translation>Pour découvrir mes autres projets et les mises à jour de ce programme.</translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="42"/>
        <source>If you really like this program, donations are of course accepted!!!</source>
        <extracomment>Two lines of 273 px at most.</extracomment>
        <translation>Si ce programme vous plaît, les dons sont bien sûr acceptés !!!</translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="50"/>
        <source>If you find any bugs or errors, in this program or have any questions</source>
        <extracomment>Above &quot;Email Me At:&quot; and the mail address: two lines of 185 px at most.</extracomment>
        <translation>Un bogue, une erreur ou une question sur ce programme ?</translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="55"/>
        <source>OK</source>
        <extracomment>The button that closes the About box: 84 px wide.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="58"/>
        <source>Email Me At:</source>
        <extracomment>Left of the mail address, which starts at 64 px from this text&apos;s start: one line.</extracomment>
        <translation>Courriel :</translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="62"/>
        <source>Starts a mail</source>
        <extracomment>Spoken description of the mail address link.</extracomment>
        <translation>Rédige un courriel</translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="66"/>
        <source>&amp;System Info...</source>
        <extracomment>Button that starts the system information viewer: 83 px wide; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Info &amp;système</translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="77"/>
        <source>Version %1.%2.%3</source>
        <extracomment>The program&apos;s version under its title: the three numbers stay as they are.</extracomment>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <location filename="../about/about_box.cpp" line="153"/>
        <source>About %1</source>
        <extracomment>The About box&apos;s title: %1 is the program&apos;s name, Chromohm.</extracomment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>chromohm::ColorsToValuePage</name>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="25"/>
        <source>Select</source>
        <extracomment>Shown in every picker of this page until a colour is picked; the narrowest is 73 px wide, its field 56 px.</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="60"/>
        <location filename="../main_window/colors_to_value_page.cpp" line="78"/>
        <source>Band 1 Value</source>
        <extracomment>Caption above the first digit picker, one line, 65 px wide (80 px to the next).</extracomment>
        <translation>Anneau 1</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="63"/>
        <location filename="../main_window/colors_to_value_page.cpp" line="83"/>
        <source>Band 2 Value</source>
        <extracomment>Caption above the second digit picker, one line, 65 px wide (88 px to the next).</extracomment>
        <translation>Anneau 2</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="67"/>
        <location filename="../main_window/colors_to_value_page.cpp" line="295"/>
        <source>4 Band Mode Enabled</source>
        <extracomment>Greyed caption where the third digit picker appears in 5-band mode: two lines of 73 px at most.</extracomment>
        <translation>Mode 4 anneaux actif</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="40"/>
        <location filename="../main_window/colors_to_value_page.cpp" line="71"/>
        <location filename="../main_window/colors_to_value_page.cpp" line="95"/>
        <source>Multiplier</source>
        <extracomment>Caption above the multiplier picker, one line; it may grow to 80 px.</extracomment>
        <translation>Multiplicateur</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="74"/>
        <location filename="../main_window/colors_to_value_page.cpp" line="100"/>
        <source>Tolerance %</source>
        <extracomment>Caption above the tolerance picker, one line, 65 px wide (80 px at most).</extracomment>
        <translation>Tolérance %</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="80"/>
        <source>Colour of the first band</source>
        <extracomment>Spoken description of the first digit picker.</extracomment>
        <translation>Couleur du premier anneau</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="85"/>
        <source>Colour of the second band</source>
        <extracomment>Spoken description of the second digit picker.</extracomment>
        <translation>Couleur du deuxième anneau</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="90"/>
        <location filename="../main_window/colors_to_value_page.cpp" line="295"/>
        <source>Band 3 Value</source>
        <extracomment>Caption of the third digit picker in 5-band mode (two lines of 73 px at most), and its spoken name.</extracomment>
        <translation>Anneau 3</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="92"/>
        <source>Colour of the third band</source>
        <extracomment>Spoken description of the third digit picker.</extracomment>
        <translation>Couleur du troisième anneau</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="97"/>
        <source>Colour of the multiplier band</source>
        <extracomment>Spoken description of the multiplier picker.</extracomment>
        <translation>Couleur de l’anneau multiplicateur</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="102"/>
        <source>Colour of the tolerance band</source>
        <extracomment>Spoken description of the tolerance picker.</extracomment>
        <translation>Couleur de l’anneau de tolérance</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="32"/>
        <source>Band 1</source>
        <extracomment>A band&apos;s spoken name starts with its title: &quot;Band 1: Yellow, 4&quot;.</extracomment>
        <translation>Anneau 1</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="35"/>
        <source>Band 2</source>
        <extracomment>A band&apos;s spoken name starts with its title: &quot;Band 2: Violet, 7&quot;.</extracomment>
        <translation>Anneau 2</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="38"/>
        <source>Band 3</source>
        <extracomment>A band&apos;s spoken name starts with its title: &quot;Band 3: Black, 0&quot;.</extracomment>
        <translation>Anneau 3</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="43"/>
        <source>Tolerance</source>
        <extracomment>A band&apos;s spoken name starts with its title: &quot;Tolerance: Gold, 5 %&quot;.</extracomment>
        <translation>Tolérance</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="129"/>
        <source>Check this box if you want to calculate 5 band resistors.</source>
        <extracomment>The mode check box&apos;s caption, wrapped left of the box: 3 lines of 88 px.</extracomment>
        <translation>Cochez pour les résistances à 5 anneaux.</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="137"/>
        <source>Value in ohms</source>
        <extracomment>Spoken name of the box showing the value.</extracomment>
        <translation>Valeur en ohms</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="142"/>
        <location filename="../main_window/colors_to_value_page.cpp" line="152"/>
        <source>hms</source>
        <extracomment>Written right after a large ohm sign, so that the two read as the unit&apos;s name (&quot;Ω&quot; + &quot;hms&quot;); 25 px wide, not read aloud.</extracomment>
        <translation>hms</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="145"/>
        <source>Abbrv.</source>
        <extracomment>Caption left of the abbreviated value: one line of 33 px, so an abbreviation.</extracomment>
        <translation>Abr.</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="148"/>
        <source>Abbreviated value in ohms</source>
        <extracomment>Spoken name of the box showing the abbreviated value.</extracomment>
        <translation>Valeur abrégée en ohms</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="156"/>
        <source>Bands not picked yet</source>
        <extracomment>Spoken description of the line that says which band is not picked yet.</extracomment>
        <translation>Anneaux pas encore choisis</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="159"/>
        <source>20% Tolerance (default of Resistors without Tolerance Band).</source>
        <extracomment>Caption under the drawing before a tolerance is picked: 3 lines of 145 px.</extracomment>
        <translation>Tolérance 20% (par défaut, sans anneau de tolérance).</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="195"/>
        <source>Gold</source>
        <extracomment>Colour name under the arrow to the gold swatch; one line, at most 24 px to &quot;Silver&quot;.</extracomment>
        <translation>Or</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="201"/>
        <source>Silver</source>
        <extracomment>Colour name under the arrow to the silver swatch; one line of about 40 px.</extracomment>
        <translation>Argent</translation>
    </message>
    <message>
        <location filename="../main_window/colors_to_value_page.cpp" line="205"/>
        <source>Exit</source>
        <extracomment>The button that ends the program: 81 px wide.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>chromohm::CombinationsWindow</name>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="105"/>
        <source>Combinations</source>
        <extracomment>Title of the window that finds networks of standard parts and voltage dividers.</extracomment>
        <translation>Combinaisons</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="126"/>
        <source>Parts</source>
        <extracomment>Group of the inputs that choose the parts the search may use.</extracomment>
        <translation>Composants</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="134"/>
        <source>&amp;Resistance</source>
        <extracomment>Tab of the search for a resistance made of several parts.</extracomment>
        <translation>&amp;Résistance</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="136"/>
        <source>&amp;Voltage Divider</source>
        <extracomment>Tab of the search for voltage dividers.</extracomment>
        <translation>&amp;Diviseur de tension</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="145"/>
        <source>Search status</source>
        <extracomment>Spoken description of the line that says what the search is doing or what is wrong.</extracomment>
        <translation>État de la recherche</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="159"/>
        <source>&amp;E series</source>
        <extracomment>Choice of parts: the members of an E series within a range.</extracomment>
        <translation>Série &amp;E</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="167"/>
        <source>E series</source>
        <extracomment>Spoken name of the E series picker.</extracomment>
        <translation>Série E</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="171"/>
        <source>Smallest part value</source>
        <extracomment>Spoken name of the entry of the least part value.</extracomment>
        <translation>Plus petite valeur de composant</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="175"/>
        <source>Largest part value</source>
        <extracomment>Spoken name of the entry of the greatest part value.</extracomment>
        <translation>Plus grande valeur de composant</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="177"/>
        <source>from</source>
        <extracomment>Between the two ends of the range of part values (&quot;from 1 to 10M&quot;).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="180"/>
        <location filename="../combinations/combinations_window.cpp" line="369"/>
        <source>to</source>
        <extracomment>Between the two ends of the range of part values (&quot;from 1 to 10M&quot;).
----------
Between the two bounds of the divider&apos;s total resistance.</extracomment>
        <translation>à</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="193"/>
        <source>&amp;My parts</source>
        <extracomment>Choice of parts: the user&apos;s own list of values.</extracomment>
        <translation>&amp;Mes composants</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="196"/>
        <source>&amp;Load from File...</source>
        <extracomment>Button that reads a list of parts from a text or CSV file.</extracomment>
        <translation>&amp;Charger d’un fichier...</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="201"/>
        <source>One value a line: 4k7, 10 kΩ, 220R …</source>
        <extracomment>Placeholder of the user&apos;s parts list: one value a line.</extracomment>
        <translation>Une valeur par ligne : 4k7, 10 kΩ, 220R …</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="203"/>
        <source>My parts, one value a line</source>
        <extracomment>Spoken name of the user&apos;s list of parts.</extracomment>
        <translation>Mes composants, une valeur par ligne</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="215"/>
        <source>Problems of the parts list</source>
        <extracomment>Spoken description of the line naming the lines of the parts list that do not read.</extracomment>
        <translation>Problèmes de la liste de composants</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="226"/>
        <source>e.g. 4k7; 10k</source>
        <extracomment>Placeholder of the values to leave out, separated by semicolons.</extracomment>
        <translation>p. ex. 4k7; 10k</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="228"/>
        <source>Values to leave out</source>
        <extracomment>Spoken name of the entry of values the search must not use.</extracomment>
        <translation>Valeurs à exclure</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="230"/>
        <source>Leave &amp;out:</source>
        <extracomment>Label of the values the search must not use; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>E&amp;xclure :</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="235"/>
        <source>Usual for the series</source>
        <extracomment>The parts&apos; tolerance as the series usually has it (E24 5 %, E96 1 % …).</extracomment>
        <translation>Habituelle de la série</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="239"/>
        <source>Tolerance of the parts</source>
        <extracomment>Spoken name of the parts&apos; tolerance picker.</extracomment>
        <translation>Tolérance des composants</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="241"/>
        <source>&amp;Tolerance:</source>
        <extracomment>Label of the parts&apos; tolerance picker; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Tolérance :</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="263"/>
        <source>e.g. 1k234 or 1.234 kΩ</source>
        <extracomment>Placeholder of the wanted resistance.</extracomment>
        <translation>p. ex. 1k234 ou 1.234 kΩ</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="265"/>
        <source>Wanted resistance</source>
        <extracomment>Spoken name of the entry of the wanted resistance.</extracomment>
        <translation>Résistance voulue</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="271"/>
        <source>Most parts in a network</source>
        <extracomment>Spoken name of the most parts a network may have.</extracomment>
        <translation>Nombre maximal de composants d’un réseau</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="273"/>
        <source>&amp;Wanted:</source>
        <extracomment>Label of the wanted resistance; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Voulue :</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="275"/>
        <source>Up to how many &amp;parts:</source>
        <extracomment>Label of the most parts a network may have (1 to 4); &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Jusqu’à combien de com&amp;posants :</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="283"/>
        <source>Network</source>
        <extracomment>Column of the results: the network of parts.</extracomment>
        <translation>Réseau</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="285"/>
        <source>Value</source>
        <extracomment>Column of the results: the network&apos;s exact value.</extracomment>
        <translation>Valeur</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="287"/>
        <location filename="../combinations/combinations_window.cpp" line="385"/>
        <source>Error</source>
        <extracomment>Column of the results: the error against the wanted value.
----------
Column of the dividers: the error of the output voltage.</extracomment>
        <translation>Écart</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="289"/>
        <location filename="../combinations/combinations_window.cpp" line="387"/>
        <source>Worst case</source>
        <extracomment>Column of the results: the range from the parts&apos; tolerance.
----------
Column of the dividers: the range of the output from the parts&apos; tolerance.</extracomment>
        <translation>Pire cas</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="295"/>
        <source>Networks found</source>
        <extracomment>Spoken name of the list of networks found.</extracomment>
        <translation>Réseaux trouvés</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="299"/>
        <source>Parts of the chosen network</source>
        <extracomment>Group of the drawings of the parts of the network chosen in the list.</extracomment>
        <translation>Composants du réseau choisi</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="315"/>
        <source>Volta&amp;ges</source>
        <extracomment>Choice of the divider&apos;s input: the two voltages.</extracomment>
        <translation>Tensi&amp;ons</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="318"/>
        <source>R&amp;atio</source>
        <extracomment>Choice of the divider&apos;s input: the ratio of output to input.</extracomment>
        <translation>R&amp;apport</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="331"/>
        <source>Input voltage in volts</source>
        <extracomment>Spoken name of the divider&apos;s input voltage.</extracomment>
        <translation>Tension d’entrée en volts</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="333"/>
        <source>Wanted output voltage in volts</source>
        <extracomment>Spoken name of the divider&apos;s wanted output voltage.</extracomment>
        <translation>Tension de sortie voulue en volts</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="335"/>
        <source>Wanted ratio of output to input</source>
        <extracomment>Spoken name of the divider&apos;s wanted ratio of output to input.</extracomment>
        <translation>Rapport voulu de la sortie à l’entrée</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="337"/>
        <source>Most current in amperes</source>
        <extracomment>Spoken name of the most current the divider may draw.</extracomment>
        <translation>Courant maximal en ampères</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="339"/>
        <source>e.g. 1m for 1 mA</source>
        <extracomment>Placeholder of the most current: a value in amperes.</extracomment>
        <translation>p. ex. 1m pour 1 mA</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="341"/>
        <source>Least R1 + R2</source>
        <extracomment>Spoken name of the least total resistance of the divider.</extracomment>
        <translation>R1 + R2 minimal</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="343"/>
        <source>Greatest R1 + R2</source>
        <extracomment>Spoken name of the greatest total resistance of the divider.</extracomment>
        <translation>R1 + R2 maximal</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="352"/>
        <source>V&amp;in:</source>
        <extracomment>Label of the divider&apos;s input voltage, in volts; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>V&amp;in :</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="355"/>
        <source>Vo&amp;ut:</source>
        <extracomment>Label of the divider&apos;s wanted output voltage; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Vo&amp;ut :</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="359"/>
        <source>Vout / Vin:</source>
        <extracomment>Label of the wanted ratio Vout / Vin (0 to 1).</extracomment>
        <translation>Vout / Vin :</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="363"/>
        <source>&amp;Current at most:</source>
        <extracomment>Label of the most current the divider may draw from the source; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Courant maxima&amp;l :</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="366"/>
        <source>R1 + R2 &amp;from:</source>
        <extracomment>Label of the bounds of the divider&apos;s total resistance; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>R&amp;1 + R2 de :</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="379"/>
        <source>R1</source>
        <extracomment>Column of the dividers: the part or pair from the input to the output.</extracomment>
        <translation>R1</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="381"/>
        <source>R2</source>
        <extracomment>Column of the dividers: the part or pair from the output to ground.</extracomment>
        <translation>R2</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="383"/>
        <source>Vout</source>
        <extracomment>Column of the dividers: the output voltage.</extracomment>
        <translation>Vout</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="389"/>
        <source>Current</source>
        <extracomment>Column of the dividers: the current through the divider.</extracomment>
        <translation>Courant</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="391"/>
        <source>Power</source>
        <extracomment>Column of the dividers: the power in each part.</extracomment>
        <translation>Puissance</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="396"/>
        <source>Dividers found</source>
        <extracomment>Spoken name of the list of dividers found.</extracomment>
        <translation>Diviseurs trouvés</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="420"/>
        <source>Load Parts</source>
        <extracomment>Title of the dialog that picks a parts list to load.</extracomment>
        <translation>Charger des composants</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="422"/>
        <source>Parts lists (*.txt *.csv);;All files (*)</source>
        <extracomment>File type filter of parts lists.</extracomment>
        <translation>Listes de composants (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="459"/>
        <source>%1 cannot be read as a parts list</source>
        <extracomment>The parts file %1 could not be read (missing, unreadable or too large).</extracomment>
        <translation>%1 ne se lit pas comme une liste de composants</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="494"/>
        <source>&apos;%1&apos; is not a part value</source>
        <extracomment>The range of part values does not read: %1 the text of its end.</extracomment>
        <translation>« %1 » n’est pas une valeur de composant</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="511"/>
        <source>Lines that do not read: %1 in all</source>
        <extracomment>After the first problems of the parts list: %1 how many lines do not read in all (more than five).</extracomment>
        <translation>Lignes illisibles : %1 en tout</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="520"/>
        <source>&apos;%1&apos; is not a value to leave out</source>
        <extracomment>A value to leave out does not read: %1 its text.</extracomment>
        <translation>« %1 » n’est pas une valeur à exclure</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="563"/>
        <source>Type the resistance wanted.</source>
        <extracomment>Nothing to search for yet.</extracomment>
        <translation>Tapez la résistance voulue.</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="572"/>
        <source>&apos;%1&apos; is not a resistance above zero</source>
        <extracomment>The wanted resistance does not read as a value above zero: %1 its text.</extracomment>
        <translation>« %1 » n’est pas une résistance supérieure à zéro</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="598"/>
        <source>Vout must lie between 0 and Vin.</source>
        <translation>Vout doit être entre 0 et Vin.</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="600"/>
        <source>The ratio must lie between 0 and 1.</source>
        <translation>Le rapport doit être entre 0 et 1.</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="608"/>
        <source>The current and the bounds of R1 + R2 must be values above zero.</source>
        <extracomment>The current or the bounds of R1 + R2 do not read.</extracomment>
        <translation>Le courant et les bornes de R1 + R2 doivent être des valeurs supérieures à zéro.</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="627"/>
        <source>Searching… (parts to choose from: %1)</source>
        <extracomment>The search runs: %1 how many parts it chooses from.</extracomment>
        <translation>Recherche… (composants au choix : %1)</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="657"/>
        <source>1 part</source>
        <extracomment>Heading of the networks of one part.</extracomment>
        <translation>1 composant</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="659"/>
        <source>%1 parts</source>
        <translation>%1 composants</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="677"/>
        <location filename="../combinations/combinations_window.cpp" line="781"/>
        <source>No parts to choose from.</source>
        <extracomment>The chosen parts are none at all (an empty list, or all left out).</extracomment>
        <translation>Aucun composant au choix.</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="680"/>
        <source>Networks found: %1</source>
        <extracomment>The search is done: %1 how many networks are shown.</extracomment>
        <translation>Réseaux trouvés : %1</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="683"/>
        <location filename="../combinations/combinations_window.cpp" line="786"/>
        <source>Too many parts for networks of three or four: choose %1 or fewer.</source>
        <extracomment>Appended to the status: three and four parts were not searched.</extracomment>
        <translation>Trop de composants pour des réseaux de trois ou quatre : choisissez-en %1 au plus.</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="729"/>
        <source>Band %1</source>
        <extracomment>Title of a band in the drawings of the parts: %1 its place from the left.</extracomment>
        <translation>Anneau %1</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="733"/>
        <source>Part of %1</source>
        <extracomment>Spoken name of the drawing of one part: %1 its value.</extracomment>
        <translation>Composant de %1</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="761"/>
        <source>%1 to %2</source>
        <extracomment>A worst-case range of output voltages: from %1 to %2 (&quot;3.2 V&quot;, &quot;3.4 V&quot;).</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="772"/>
        <source>R1: %1; R2: %2</source>
        <extracomment>The power in each part: %1 those of R1, %2 those of R2 (each list joined by &quot;, &quot;).</extracomment>
        <translation>R1 : %1 ; R2 : %2</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="778"/>
        <source>2 parts</source>
        <extracomment>Heading of the dividers of one part a side.</extracomment>
        <translation>2 composants</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="780"/>
        <source>3 or 4 parts</source>
        <extracomment>Heading of the dividers with a pair on one side or both.</extracomment>
        <translation>3 ou 4 composants</translation>
    </message>
    <message>
        <location filename="../combinations/combinations_window.cpp" line="784"/>
        <source>Dividers found: %1</source>
        <translation>Diviseurs trouvés : %1</translation>
    </message>
</context>
<context>
    <name>chromohm::MainWindow</name>
    <message>
        <location filename="../main_window/main_window.cpp" line="38"/>
        <source>About Chromohm</source>
        <extracomment>Spoken name of the credit line, which opens the About box (&quot;About&quot; and the program&apos;s name).</extracomment>
        <translation>À propos de Chromohm</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="40"/>
        <source>A click on the credit line opens the About box</source>
        <extracomment>Spoken description of the credit line.</extracomment>
        <translation>Un clic sur la ligne des auteurs ouvre « À propos de Chromohm »</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="65"/>
        <source>Colors to Value</source>
        <extracomment>Tab caption: a third of the 481 px wide strip each (160 px).</extracomment>
        <translation>Couleurs vers valeur</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="68"/>
        <source>Value to Colors</source>
        <extracomment>Tab caption: a third of the 481 px wide strip each (160 px).</extracomment>
        <translation>Valeur vers couleurs</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="71"/>
        <source>Standard Values</source>
        <extracomment>Tab caption: a third of the 481 px wide strip each (160 px).</extracomment>
        <translation>Valeurs normalisées</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="164"/>
        <source>&amp;Exit</source>
        <extracomment>The menu bar&apos;s command that ends the program; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="167"/>
        <source>Visit Chromohm on the Web</source>
        <extracomment>Help menu item: opens the program&apos;s web page.</extracomment>
        <translation>Visiter Chromohm sur le Web</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="170"/>
        <source>&amp;About This Program...</source>
        <extracomment>Help menu item: opens the About box; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;À propos de ce programme...</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="174"/>
        <source>&amp;Read a Resistor...</source>
        <extracomment>Tools menu item: opens the window that reads any resistor&apos;s bands from both ends; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Lire une résistance...</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="179"/>
        <source>Write &amp;Digits on Bands</source>
        <extracomment>Tools menu item, on or off: the aid for colour-blind users, which writes each colour&apos;s digit (or a letter) on every drawn band; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Écrire les &amp;chiffres sur les anneaux</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="185"/>
        <source>&amp;Combinations...</source>
        <extracomment>Tools menu item: opens a window that finds networks of standard parts for a wanted resistance, and voltage dividers; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>C&amp;ombinaisons...</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="219"/>
        <source>&amp;Tools</source>
        <extracomment>The Tools menu, between Exit and Help; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location filename="../main_window/main_window.cpp" line="226"/>
        <source>&amp;Help</source>
        <extracomment>The Help menu; &amp; marks the Alt key&apos;s letter (not the Exit command&apos;s).</extracomment>
        <translation>A&amp;ide</translation>
    </message>
</context>
<context>
    <name>chromohm::PhotoView</name>
    <message>
        <location filename="../read_resistor/photo_view.cpp" line="19"/>
        <source>Photo</source>
        <extracomment>The spoken name of the photo in the Read a Resistor window.</extracomment>
        <translation>Photo</translation>
    </message>
    <message>
        <location filename="../read_resistor/photo_view.cpp" line="21"/>
        <source>Drag a line along the resistor&apos;s body to read along it.</source>
        <extracomment>The spoken description of the photo: what the user can do on it.</extracomment>
        <translation>Tracez une ligne le long du corps de la résistance pour lire le long de celle-ci.</translation>
    </message>
</context>
<context>
    <name>chromohm::ReadResistorWindow</name>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="65"/>
        <source>Read a Resistor</source>
        <translation>Lire une résistance</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="82"/>
        <source>Count of &amp;bands:</source>
        <extracomment>Caption of the chooser of how many bands the resistor has; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Nombre d&apos;&amp;anneaux :</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="87"/>
        <source>1 (zero-ohm link)</source>
        <extracomment>An item of the count of bands: a single black band.</extracomment>
        <translation>1 (pont de zéro ohm)</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="89"/>
        <source>3 (±20 %)</source>
        <extracomment>An item of the count of bands: two digits and a multiplier, no tolerance band.</extracomment>
        <translation>3 (±20 %)</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="93"/>
        <source>6 (with temperature coefficient)</source>
        <extracomment>An item of the count of bands: with a temperature-coefficient band.</extracomment>
        <translation>6 (avec coefficient de température)</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="108"/>
        <source>Pick</source>
        <extracomment>Shown in a band&apos;s picker until a colour is picked.</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="156"/>
        <source>Value:</source>
        <extracomment>Caption of the likelier reading&apos;s value.</extracomment>
        <translation>Valeur :</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="158"/>
        <source>Tolerance:</source>
        <extracomment>Caption of the likelier reading&apos;s tolerance and its range.</extracomment>
        <translation>Tolérance :</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="160"/>
        <source>Temperature coefficient:</source>
        <extracomment>Caption of the likelier reading&apos;s temperature coefficient.</extracomment>
        <translation>Coefficient de température :</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="173"/>
        <source>Write each colour&apos;s &amp;digit on its band</source>
        <extracomment>The colour-blind aid: every drawn band of the program then shows its colour&apos;s digit (or a letter for gold, silver and pink); &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Écrire le &amp;chiffre de chaque couleur sur son anneau</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="192"/>
        <source>Open &amp;Photo…</source>
        <extracomment>Opens a file dialog to read the bands from a photo; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Ouvrir une &amp;photo…</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="196"/>
        <source>Open Photo</source>
        <translation>Ouvrir une photo</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="198"/>
        <source>Images (%1)</source>
        <extracomment>The file dialog&apos;s filter of photos; %1 the patterns.</extracomment>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="205"/>
        <source>&amp;Camera…</source>
        <extracomment>Opens the camera&apos;s live picture to take a photo of a resistor; &amp; marks the Alt key&apos;s letter.</extracomment>
        <translation>Ca&amp;méra…</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="208"/>
        <source>Takes a picture with the camera and reads it.</source>
        <extracomment>For a screen reader: what &quot;Camera…&quot; does.</extracomment>
        <translation>Prend une photo avec la caméra et la lit.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="212"/>
        <source>Cancel</source>
        <extracomment>Stops reading a photo.</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="218"/>
        <location filename="../read_resistor/read_resistor_window.cpp" line="390"/>
        <source>Reading the photo was cancelled.</source>
        <extracomment>Shown when the user cancelled reading a photo.</extracomment>
        <translation>La lecture de la photo a été annulée.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="227"/>
        <source>Or drop a photo of a resistor here, or paste one (Ctrl+V).</source>
        <extracomment>Shown beside &quot;Open Photo…&quot; before any photo is read.</extracomment>
        <translation>Ou déposez ici la photo d’une résistance, ou collez-la (Ctrl+V).</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="277"/>
        <source>The camera cannot be loaded: %1</source>
        <extracomment>The camera module is missing from the installation: %1 the technical detail.</extracomment>
        <translation>La caméra ne peut pas être chargée : %1</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="332"/>
        <source>Reading the photo…</source>
        <extracomment>Shown while a photo is read.</extracomment>
        <translation>Lecture de la photo…</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="373"/>
        <source>The file is empty.</source>
        <extracomment>Why a photo gave no reading.</extracomment>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="375"/>
        <source>That is not an image that can be read.</source>
        <translation>Ce n’est pas une image lisible.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="377"/>
        <source>The image is damaged and cannot be decoded.</source>
        <translation>L’image est endommagée et ne peut être décodée.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="379"/>
        <source>The image is too large to read.</source>
        <translation>L’image est trop grande pour être lue.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="381"/>
        <source>No resistor found. Drag a line along its body on the photo to read along it.</source>
        <translation>Aucune résistance trouvée. Tracez une ligne le long de son corps sur la photo pour lire le long de celle-ci.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="384"/>
        <source>More than one resistor. Drag a line along the body of the one to read.</source>
        <translation>Plus d’une résistance. Tracez une ligne le long du corps de celle à lire.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="387"/>
        <source>The bands cannot be read as a code. Drag a line along the body to read along it.</source>
        <translation>Les anneaux ne forment aucun code. Tracez une ligne le long du corps pour lire le long de celle-ci.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="416"/>
        <source>The photo reader cannot be loaded: %1</source>
        <extracomment>The photo reader is missing from the installation: %1 the technical detail.</extracomment>
        <translation>Le lecteur de photos ne peut être chargé : %1</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="451"/>
        <source>sure</source>
        <extracomment>Under a band picker filled from a photo: the reader is sure of its colour.</extracomment>
        <translation>sûr</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="456"/>
        <source>not sure</source>
        <extracomment>Under a band picker filled from a photo: the reader is not sure; %1 the colours it may be besides (&quot;red, orange&quot;).</extracomment>
        <translation>pas sûr</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="457"/>
        <source>not sure: or %1?</source>
        <translation>pas sûr : ou %1 ?</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="469"/>
        <source>From the photo: %1.</source>
        <translation>D’après la photo : %1.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="471"/>
        <source>From the photo, not sure: %1. Check the bands marked “not sure”.</source>
        <extracomment>After a photo is read, when the reader is not sure: %1 the likeliest value.</extracomment>
        <translation>D’après la photo, pas sûr : %1. Vérifiez les anneaux marqués « pas sûr ».</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="474"/>
        <source>%1 It may also be %2.</source>
        <extracomment>After a photo&apos;s reading: %1 the sentence before, %2 other values the bands may carry.</extracomment>
        <translation>%1 Ce peut aussi être %2.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="501"/>
        <source>Band &amp;%1
%2</source>
        <extracomment>A band picker&apos;s caption: %1 its number from the left, %2 its place (&quot;first digit&quot;); &amp; marks the Alt key&apos;s digit.</extracomment>
        <translation>Anneau &amp;%1
%2</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="504"/>
        <location filename="../read_resistor/read_resistor_window.cpp" line="710"/>
        <source>Band %1, %2</source>
        <extracomment>A band picker&apos;s spoken name: %1 its number from the left, %2 its place.
----------
A drawn band&apos;s title, the start of its spoken name: %1 its number from the end it is read from, %2 its place (&quot;Band 1, first digit: Brown, 1&quot;).</extracomment>
        <translation>Anneau %1, %2</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="571"/>
        <source>Colours band %1 can have, as the %2:</source>
        <extracomment>Caption of the strip of colours: %1 the band&apos;s number from the left, %2 its place.</extracomment>
        <translation>Couleurs possibles de l&apos;anneau %1 comme %2 :</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="646"/>
        <source>Band %1 is not picked yet.</source>
        <extracomment>Until every band is picked: %1 the first band not picked yet, from the left.</extracomment>
        <translation>L&apos;anneau %1 n&apos;est pas encore choisi.</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="675"/>
        <source>Read from the left: %1</source>
        <extracomment>Caption of the drawing of the bands as picked: %1 what they read as.</extracomment>
        <translation>Lu depuis la gauche : %1</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="678"/>
        <source>Read from the right: %1</source>
        <extracomment>Caption of the drawing of the bands turned round: %1 what they read as.</extracomment>
        <translation>Lu depuis la droite : %1</translation>
    </message>
    <message>
        <location filename="../read_resistor/read_resistor_window.cpp" line="681"/>
        <source>%1 (likelier)</source>
        <extracomment>A reading&apos;s caption when it is the likelier: %1 the caption.</extracomment>
        <translation>%1 (plus probable)</translation>
    </message>
</context>
<context>
    <name>chromohm::StandardValuesPage</name>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="62"/>
        <location filename="../main_window/standard_values_page.cpp" line="75"/>
        <location filename="../main_window/standard_values_page.cpp" line="306"/>
        <source>Value in ohms</source>
        <extracomment>Caption above the value entry: one line of 105 px; also its spoken name.</extracomment>
        <translation>Valeur en ohms</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="65"/>
        <location filename="../main_window/standard_values_page.cpp" line="78"/>
        <source>Series</source>
        <extracomment>Caption above the E-series picker: one line, 57 px wide (72 px to the next).</extracomment>
        <translation>Série</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="69"/>
        <location filename="../main_window/standard_values_page.cpp" line="84"/>
        <source>Tolerance</source>
        <extracomment>Caption above the tolerance picker: one line, 121 px wide (136 px to the next); also its spoken name.</extracomment>
        <translation>Tolérance</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="73"/>
        <location filename="../main_window/standard_values_page.cpp" line="90"/>
        <source>Temperature coefficient</source>
        <extracomment>Caption above the temperature-coefficient picker: one line of 121 px (at most 136 px); also its spoken name.</extracomment>
        <translation>Coef. de température</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="80"/>
        <source>E series the value is looked up in</source>
        <extracomment>Spoken description of the E-series picker.</extracomment>
        <translation>Série E dans laquelle chercher la valeur</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="86"/>
        <source>Tolerance of the range and colour of the tolerance band</source>
        <extracomment>Spoken description of the tolerance picker.</extracomment>
        <translation>Tolérance de la plage et couleur de l’anneau de tolérance</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="92"/>
        <source>Colour of the temperature-coefficient band</source>
        <extracomment>Spoken description of the temperature-coefficient picker.</extracomment>
        <translation>Couleur de l’anneau du coefficient de température</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="102"/>
        <location filename="../main_window/standard_values_page.cpp" line="104"/>
        <source>Series membership</source>
        <extracomment>Caption left of a result: one line of 105 px at most; also the result&apos;s spoken name.</extracomment>
        <translation>Appartenance</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="108"/>
        <location filename="../main_window/standard_values_page.cpp" line="110"/>
        <source>Nearest values</source>
        <extracomment>Caption left of a result: one line of 105 px at most; also the result&apos;s spoken name.</extracomment>
        <translation>Valeurs proches</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="114"/>
        <location filename="../main_window/standard_values_page.cpp" line="116"/>
        <source>Tolerance range</source>
        <extracomment>Caption left of a result: one line of 105 px at most; also the result&apos;s spoken name.</extracomment>
        <translation>Plage de tolérance</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="120"/>
        <location filename="../main_window/standard_values_page.cpp" line="122"/>
        <source>SMD markings</source>
        <extracomment>Caption left of a result: one line of 105 px at most; also the result&apos;s spoken name.</extracomment>
        <translation>Marquages CMS</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="126"/>
        <location filename="../main_window/standard_values_page.cpp" line="128"/>
        <source>Read backwards</source>
        <extracomment>Caption left of a result: one line of 105 px at most; also the result&apos;s spoken name.</extracomment>
        <translation>Lu à l’envers</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="132"/>
        <location filename="../main_window/standard_values_page.cpp" line="134"/>
        <source>SMD marking</source>
        <extracomment>Caption left of the marking entry: one line of 105 px at most; also its spoken name.</extracomment>
        <translation>Marquage CMS</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="139"/>
        <source>SMD value</source>
        <extracomment>Spoken name of the value the typed marking stands for.</extracomment>
        <translation>Valeur CMS</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="145"/>
        <source>What the value entry was read as</source>
        <extracomment>Spoken description of the line that says what the value entry was read as.</extracomment>
        <translation>Comment la valeur saisie a été lue</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="151"/>
        <source>6 Band Resistor Code</source>
        <extracomment>Heading above the drawing, in an 18 px font: one line of 241 px.</extracomment>
        <translation>Code à 6 anneaux</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="306"/>
        <source>%1: %2</source>
        <extracomment>The line under the marking that says what the value entry was read as: %1 the entry&apos;s caption (&quot;Value in ohms&quot;), %2 what it was read as (&quot;read as 4.7 kΩ&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="29"/>
        <source>6-band, band 1</source>
        <extracomment>A band&apos;s spoken name starts with its title: &quot;6-band, band 1: Yellow, 4&quot;.</extracomment>
        <translation>6 anneaux, anneau 1</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="31"/>
        <source>6-band, band 2</source>
        <translation>6 anneaux, anneau 2</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="33"/>
        <source>6-band, band 3</source>
        <translation>6 anneaux, anneau 3</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="35"/>
        <source>6-band, multiplier</source>
        <translation>6 anneaux, multiplicateur</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="37"/>
        <source>6-band, tolerance</source>
        <translation>6 anneaux, tolérance</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="40"/>
        <source>6-band, temperature coefficient</source>
        <translation>6 anneaux, coefficient de température</translation>
    </message>
    <message>
        <location filename="../main_window/standard_values_page.cpp" line="159"/>
        <source>Exit</source>
        <extracomment>The button that ends the program: 81 px wide.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>chromohm::ValueToColorsPage</name>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="74"/>
        <source>A click shows or hides the digits read</source>
        <extracomment>Spoken description of the right lead, which shows or hides the digits read.</extracomment>
        <translation>Un clic affiche ou masque les chiffres lus</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="94"/>
        <source>4 Band Resistor Code</source>
        <extracomment>Heading above the upper drawing, in an 18 px font: one line of 241 px.</extracomment>
        <translation>Code à 4 anneaux</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="98"/>
        <source>5 Band Resistor Code</source>
        <extracomment>Heading above the lower drawing, in an 18 px font: one line of 241 px.</extracomment>
        <translation>Code à 5 anneaux</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="36"/>
        <source>4-band, band 1</source>
        <extracomment>A band&apos;s spoken name starts with its title: &quot;4-band, band 1: Yellow, 4&quot;.</extracomment>
        <translation>4 anneaux, anneau 1</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="38"/>
        <source>4-band, band 2</source>
        <translation>4 anneaux, anneau 2</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="40"/>
        <source>4-band, multiplier</source>
        <translation>4 anneaux, multiplicateur</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="42"/>
        <source>4-band, tolerance</source>
        <translation>4 anneaux, tolérance</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="46"/>
        <source>5-band, band 1</source>
        <translation>5 anneaux, anneau 1</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="48"/>
        <source>5-band, band 2</source>
        <translation>5 anneaux, anneau 2</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="50"/>
        <source>5-band, band 3</source>
        <translation>5 anneaux, anneau 3</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="52"/>
        <source>5-band, multiplier</source>
        <translation>5 anneaux, multiplicateur</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="54"/>
        <source>5-band, tolerance</source>
        <translation>5 anneaux, tolérance</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="108"/>
        <source>Enter Required Value in Ohms:</source>
        <extracomment>Caption left of the entry: two lines of 81 px at most.</extracomment>
        <translation>Valeur voulue en ohms :</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="112"/>
        <source>Enter Required Value in Ohms</source>
        <extracomment>Spoken name of the entry (its caption without the colon).</extracomment>
        <translation>Valeur voulue en ohms</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="118"/>
        <source>hms</source>
        <extracomment>Written right after a large ohm sign, so that the two read as the unit&apos;s name (&quot;Ω&quot; + &quot;hms&quot;); 25 px wide, not read aloud.</extracomment>
        <translation>hms</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="124"/>
        <source>Abbreviated value</source>
        <extracomment>Spoken description of the label showing the abbreviated value.</extracomment>
        <translation>Valeur abrégée</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="129"/>
        <source>What the entry was read as</source>
        <extracomment>Spoken description of the line that says what the entry was read as.</extracomment>
        <translation>Comment la saisie a été lue</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="132"/>
        <location filename="../main_window/value_to_colors_page.cpp" line="135"/>
        <source>Choose Tolerance %</source>
        <extracomment>Caption above the tolerance picker: one line, 113 px wide (at most 160 px).</extracomment>
        <translation>Choisir la tolérance %</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="137"/>
        <source>Colour of both tolerance bands</source>
        <extracomment>Spoken description of the tolerance picker.</extracomment>
        <translation>Couleur des deux anneaux de tolérance</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="142"/>
        <source>First digit read</source>
        <extracomment>Spoken descriptions of the hidden labels with the digits read.</extracomment>
        <translation>Premier chiffre lu</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="144"/>
        <source>Second digit read</source>
        <translation>Deuxième chiffre lu</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="146"/>
        <source>Third digit read</source>
        <translation>Troisième chiffre lu</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="163"/>
        <source>Gold</source>
        <extracomment>Colour name written across the gold swatch (24 px) and the next: about 30 px.</extracomment>
        <translation>Or</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="166"/>
        <source>Silver</source>
        <extracomment>Colour name written across the silver swatch and beyond: about 40 px.</extracomment>
        <translation>Argent</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.cpp" line="170"/>
        <source>Exit</source>
        <extracomment>The button that ends the program: 81 px wide.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.h" line="41"/>
        <source>I can&apos;t count that High! 8-}</source>
        <extracomment>Title of the warning for a value too long to code; a joke in the English.</extracomment>
        <translation>Je ne sais pas compter si haut ! 8-}</translation>
    </message>
    <message>
        <location filename="../main_window/value_to_colors_page.h" line="45"/>
        <source>Hold your Horses!<byte value="xd"/>Thats one huge resistor!<byte value="xd"/>Program will crash if you go bigger!!</source>
        <extracomment>The warning&apos;s text: three lines, each ended by a carriage return alone (keep the two carriage returns). A joking tone in the English.</extracomment>
        <translation>Doucement !<byte value="xd"/>C’est une résistance énorme !<byte value="xd"/>Le programme plantera si vous allez plus haut !!</translation>
    </message>
</context>
</TS>
