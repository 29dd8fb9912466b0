<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>bands</name>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="17"/>
        <source>Black</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Schwarz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="19"/>
        <source>Brown</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Braun</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="21"/>
        <source>Red</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Rot</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="23"/>
        <source>Orange</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Orange</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="25"/>
        <source>Yellow</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Gelb</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="27"/>
        <source>Green</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Grün</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="29"/>
        <source>Blue</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Blau</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="31"/>
        <source>Violet</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Violett</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="33"/>
        <source>Grey</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Grau</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="35"/>
        <source>White</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Weiß</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="37"/>
        <source>Gold</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Gold</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="39"/>
        <source>Silver</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Silber</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="42"/>
        <source>0 - Black</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>0 - Schwarz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="45"/>
        <source>1 - Brown</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>1 - Braun</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="48"/>
        <source>2 - Red</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>2 - Rot</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="51"/>
        <source>3 - Orange</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>3 - Orange</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="54"/>
        <source>4 - Yellow</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>4 - Gelb</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="57"/>
        <source>5 - Green</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>5 - Grün</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="60"/>
        <source>6 - Blue</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>6 - Blau</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="63"/>
        <source>7 - Violet</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>7 - Violett</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="66"/>
        <source>8 - Grey</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>8 - Grau</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="69"/>
        <source>9 - White</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>9 - Weiß</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="72"/>
        <source>0.1 - Gold</source>
        <extracomment>Multiplier picker item: the factor as the program writes numbers (a point, not a comma), &quot; - &quot; and the colour. Fixed width.</extracomment>
        <translation>0.1 - Gold</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="75"/>
        <source>0.01 - Silver</source>
        <extracomment>Multiplier picker item: the factor as the program writes numbers (a point, not a comma), &quot; - &quot; and the colour. Fixed width.</extracomment>
        <translation>0.01 - Silber</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="77"/>
        <source>No Band</source>
        <extracomment>Tolerance picker item on Colors to Value: a resistor with no tolerance band. Fixed width.</extracomment>
        <translation>Kein Ring</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="79"/>
        <source>1% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>1% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="81"/>
        <source>2% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>2% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="83"/>
        <source>5% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>5% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="85"/>
        <source>10% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>10% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="87"/>
        <source>20% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>20% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="89"/>
        <source>0.5% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>0.5% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="91"/>
        <source>0.25% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>0.25% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="93"/>
        <source>0.1% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>0.1% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="95"/>
        <source>0.05% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>0.05% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="97"/>
        <source>0.02% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>0.02% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="99"/>
        <source>0.01% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>0.01% Toleranz</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="102"/>
        <source>1% - Brown</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>1% - Braun</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="105"/>
        <source>2% - Red</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>2% - Rot</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="108"/>
        <source>5% - Gold</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>5% - Gold</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="111"/>
        <source>10% - Silver</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>10% - Silber</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="114"/>
        <source>20% - No Band</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>20% - Kein Ring</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="117"/>
        <source>0.5% - Green</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.5% - Grün</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="120"/>
        <source>0.25% - Blue</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.25% - Blau</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="123"/>
        <source>0.1% - Violet</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.1% - Violett</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="126"/>
        <source>0.05% - Orange</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.05% - Orange</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="129"/>
        <source>0.02% - Yellow</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.02% - Gelb</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="132"/>
        <source>0.01% - Grey</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.01% - Grau</translation>
    </message>
</context>
</TS>
