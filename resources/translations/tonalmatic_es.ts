<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CountCatalogues</name>
    <message>
        <source>One Crocodile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Jaguar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Deer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Flower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Reed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Grass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Serpent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Flint Knife</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Monkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Lizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Dog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Vulture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Eagle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One Rabbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast of Growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceasing of the Waters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast of the Flaying of Men</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little Vigil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Vigil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast of Dryness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eating of Maize and Beans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little Feast of the Lords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Great Feast of the Lords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offering of Flowers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fall of the Fruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sweeping of the Roads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival of the Gods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast of the Mountains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast of the Precious Feather</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raising of Banners</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descent of the Waters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast of Stretching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaySigns</name>
    <message>
        <source>Witty and demonstrative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aligator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Careful and useful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crusading and wise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>House</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Introvert and intelligent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free and independent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serpent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knowledgeable and authoritative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Death</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Practical and intellectual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Romantic and self sufficient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healing and helpful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Affectionate and creative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protective and dominating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clever, lively, and multifaceted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conservative and thoughtful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sexual, dynamic and energetic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ocelot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forceful, powerful and charismatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helpful and sacrificing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nomadic and cooperative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Witty and jolly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knife</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotional and imaginative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helpful and loyal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crocodile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jaguar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flint Knife</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
