<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>bands</name>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="17"/>
        <source>Black</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Negro</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="19"/>
        <source>Brown</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Marrón</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="21"/>
        <source>Red</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Rojo</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="23"/>
        <source>Orange</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Naranja</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="25"/>
        <source>Yellow</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Amarillo</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="27"/>
        <source>Green</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Verde</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="29"/>
        <source>Blue</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Azul</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="31"/>
        <source>Violet</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Violeta</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="33"/>
        <source>Grey</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Gris</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="35"/>
        <source>White</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Blanco</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="37"/>
        <source>Gold</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Dorado</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="39"/>
        <source>Silver</source>
        <extracomment>Colour name, alone or in a spoken band name (&quot;Band 1: Yellow, 4&quot;)</extracomment>
        <translation>Plateado</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="42"/>
        <source>0 - Black</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>0 - Negro</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="45"/>
        <source>1 - Brown</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>1 - Marrón</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="48"/>
        <source>2 - Red</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>2 - Rojo</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="51"/>
        <source>3 - Orange</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>3 - Naranja</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="54"/>
        <source>4 - Yellow</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>4 - Amarillo</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="57"/>
        <source>5 - Green</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>5 - Verde</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="60"/>
        <source>6 - Blue</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>6 - Azul</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="63"/>
        <source>7 - Violet</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>7 - Violeta</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="66"/>
        <source>8 - Grey</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>8 - Gris</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="69"/>
        <source>9 - White</source>
        <extracomment>Digit picker item: the digit, &quot; - &quot; and the colour. Keep the digit. The picker has a fixed width.</extracomment>
        <translation>9 - Blanco</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="72"/>
        <source>0.1 - Gold</source>
        <extracomment>Multiplier picker item: the factor as the program writes numbers (a point, not a comma), &quot; - &quot; and the colour. Fixed width.</extracomment>
        <translation>0.1 - Dorado</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="75"/>
        <source>0.01 - Silver</source>
        <extracomment>Multiplier picker item: the factor as the program writes numbers (a point, not a comma), &quot; - &quot; and the colour. Fixed width.</extracomment>
        <translation>0.01 - Plateado</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="77"/>
        <source>No Band</source>
        <extracomment>Tolerance picker item on Colors to Value: a resistor with no tolerance band. Fixed width.</extracomment>
        <translation>Sin banda</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="79"/>
        <source>1% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 1%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="81"/>
        <source>2% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 2%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="83"/>
        <source>5% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 5%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="85"/>
        <source>10% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 10%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="87"/>
        <source>20% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 20%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="89"/>
        <source>0.5% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 0.5%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="91"/>
        <source>0.25% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 0.25%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="93"/>
        <source>0.1% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 0.1%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="95"/>
        <source>0.05% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 0.05%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="97"/>
        <source>0.02% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 0.02%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="99"/>
        <source>0.01% Tolerance</source>
        <extracomment>Tolerance caption under the drawn resistor. Keep the percentage as it is. Fixed width.</extracomment>
        <translation>Tolerancia 0.01%</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="102"/>
        <source>1% - Brown</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>1% - Marrón</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="105"/>
        <source>2% - Red</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>2% - Rojo</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="108"/>
        <source>5% - Gold</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>5% - Dorado</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="111"/>
        <source>10% - Silver</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>10% - Plateado</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="114"/>
        <source>20% - No Band</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>20% - Sin banda</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="117"/>
        <source>0.5% - Green</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.5% - Verde</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="120"/>
        <source>0.25% - Blue</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.25% - Azul</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="123"/>
        <source>0.1% - Violet</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.1% - Violeta</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="126"/>
        <source>0.05% - Orange</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.05% - Naranja</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="129"/>
        <source>0.02% - Yellow</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.02% - Amarillo</translation>
    </message>
    <message>
        <location filename="../main_window/bands_texts.cpp" line="132"/>
        <source>0.01% - Grey</source>
        <extracomment>Tolerance picker item on Value to Colors: the percentage as it is, &quot; - &quot; and the colour (&quot;No Band&quot;: none). Fixed width.</extracomment>
        <translation>0.01% - Gris</translation>
    </message>
</context>
</TS>
