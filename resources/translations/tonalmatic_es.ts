<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Calendar</name>
    <message>
        <source>the year %1 is outside %2 to %3</source>
        <translation>el año %1 está fuera del intervalo de %2 a %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a month name (January ... December)</source>
        <translation>&quot;%1&quot; no es el nombre de un mes en inglés (January ... December)</translation>
    </message>
    <message>
        <source>%1 %2 has no day %3</source>
        <translation>%1 de %2 no tiene día %3</translation>
    </message>
</context>
<context>
    <name>CountCatalogues</name>
    <message>
        <source>One Crocodile</source>
        <translation>Uno Cocodrilo</translation>
    </message>
    <message>
        <source>One Jaguar</source>
        <translation>Uno Jaguar</translation>
    </message>
    <message>
        <source>One Deer</source>
        <translation>Uno Venado</translation>
    </message>
    <message>
        <source>One Flower</source>
        <translation>Uno Flor</translation>
    </message>
    <message>
        <source>One Reed</source>
        <translation>Uno Caña</translation>
    </message>
    <message>
        <source>One Death</source>
        <translation>Uno Muerte</translation>
    </message>
    <message>
        <source>One Rain</source>
        <translation>Uno Lluvia</translation>
    </message>
    <message>
        <source>One Grass</source>
        <translation>Uno Hierba</translation>
    </message>
    <message>
        <source>One Serpent</source>
        <translation>Uno Serpiente</translation>
    </message>
    <message>
        <source>One Flint Knife</source>
        <translation>Uno Cuchillo de Pedernal</translation>
    </message>
    <message>
        <source>One Monkey</source>
        <translation>Uno Mono</translation>
    </message>
    <message>
        <source>One Lizard</source>
        <translation>Uno Lagartija</translation>
    </message>
    <message>
        <source>One Movement</source>
        <translation>Uno Movimiento</translation>
    </message>
    <message>
        <source>One Dog</source>
        <translation>Uno Perro</translation>
    </message>
    <message>
        <source>One House</source>
        <translation>Uno Casa</translation>
    </message>
    <message>
        <source>One Vulture</source>
        <translation>Uno Zopilote</translation>
    </message>
    <message>
        <source>One Water</source>
        <translation>Uno Agua</translation>
    </message>
    <message>
        <source>One Wind</source>
        <translation>Uno Viento</translation>
    </message>
    <message>
        <source>One Eagle</source>
        <translation>Uno Águila</translation>
    </message>
    <message>
        <source>One Rabbit</source>
        <translation>Uno Conejo</translation>
    </message>
    <message>
        <source>Feast of Growth</source>
        <translation>Fiesta del crecimiento</translation>
    </message>
    <message>
        <source>Ceasing of the Waters</source>
        <translation>Cese de las aguas</translation>
    </message>
    <message>
        <source>Feast of the Flaying of Men</source>
        <translation>Fiesta del desollamiento de hombres</translation>
    </message>
    <message>
        <source>Little Vigil</source>
        <translation>Pequeña vigilia</translation>
    </message>
    <message>
        <source>Great Vigil</source>
        <translation>Gran vigilia</translation>
    </message>
    <message>
        <source>Feast of Dryness</source>
        <translation>Fiesta de la sequedad</translation>
    </message>
    <message>
        <source>Eating of Maize and Beans</source>
        <translation>Comida de maíz y frijol</translation>
    </message>
    <message>
        <source>Little Feast of the Lords</source>
        <translation>Pequeña fiesta de los señores</translation>
    </message>
    <message>
        <source>Great Feast of the Lords</source>
        <translation>Gran fiesta de los señores</translation>
    </message>
    <message>
        <source>Offering of Flowers</source>
        <translation>Ofrenda de flores</translation>
    </message>
    <message>
        <source>Fall of the Fruit</source>
        <translation>Caída del fruto</translation>
    </message>
    <message>
        <source>Sweeping of the Roads</source>
        <translation>Barrido de los caminos</translation>
    </message>
    <message>
        <source>Arrival of the Gods</source>
        <translation>Llegada de los dioses</translation>
    </message>
    <message>
        <source>Feast of the Mountains</source>
        <translation>Fiesta de los cerros</translation>
    </message>
    <message>
        <source>Feast of the Precious Feather</source>
        <translation>Fiesta de la pluma preciosa</translation>
    </message>
    <message>
        <source>Raising of Banners</source>
        <translation>Levantamiento de banderas</translation>
    </message>
    <message>
        <source>Descent of the Waters</source>
        <translation>Descenso de las aguas</translation>
    </message>
    <message>
        <source>Feast of Stretching</source>
        <translation>Fiesta del estiramiento</translation>
    </message>
    <message>
        <source>Empty Days</source>
        <translation>Días vacíos</translation>
    </message>
</context>
<context>
    <name>DayCount</name>
    <message>
        <source>the year %1 is outside %2 to %3</source>
        <translation>el año %1 está fuera del intervalo de %2 a %3</translation>
    </message>
    <message>
        <source>there is no month %1 (1 to 12)</source>
        <translation>no existe el mes %1 (1 a 12)</translation>
    </message>
    <message>
        <source>%1 %2 has no day %3</source>
        <translation>%1 de %2 no tiene día %3</translation>
    </message>
    <message>
        <source>%1 October 1582 never was: the calendar reform followed 4 October (Julian) with 15 October (Gregorian)</source>
        <translation>el %1 de octubre de 1582 nunca existió: la reforma del calendario pasó del 4 de octubre (juliano) al 15 de octubre (gregoriano)</translation>
    </message>
</context>
<context>
    <name>DaySigns</name>
    <message>
        <source>Witty and demonstrative</source>
        <translation>Ingenioso y expresivo</translation>
    </message>
    <message>
        <source>Aligator</source>
        <translation>Caimán</translation>
    </message>
    <message>
        <source>Careful and useful</source>
        <translation>Cuidadoso y útil</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Viento</translation>
    </message>
    <message>
        <source>Crusading and wise</source>
        <translation>Luchador y sabio</translation>
    </message>
    <message>
        <source>House</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Introvert and intelligent</source>
        <translation>Introvertido e inteligente</translation>
    </message>
    <message>
        <source>Lizard</source>
        <translation>Lagartija</translation>
    </message>
    <message>
        <source>Free and independent</source>
        <translation>Libre e independiente</translation>
    </message>
    <message>
        <source>Serpent</source>
        <translation>Serpiente</translation>
    </message>
    <message>
        <source>Knowledgeable and authoritative</source>
        <translation>Conocedor y con autoridad</translation>
    </message>
    <message>
        <source>Death</source>
        <translation>Muerte</translation>
    </message>
    <message>
        <source>Practical and intellectual</source>
        <translation>Práctico e intelectual</translation>
    </message>
    <message>
        <source>Deer</source>
        <translation>Venado</translation>
    </message>
    <message>
        <source>Romantic and self sufficient</source>
        <translation>Romántico y autosuficiente</translation>
    </message>
    <message>
        <source>Rabbit</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <source>Healing and helpful</source>
        <translation>Sanador y servicial</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Affectionate and creative</source>
        <translation>Cariñoso y creativo</translation>
    </message>
    <message>
        <source>Dog</source>
        <translation>Perro</translation>
    </message>
    <message>
        <source>Protective and dominating</source>
        <translation>Protector y dominante</translation>
    </message>
    <message>
        <source>Monkey</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Clever, lively, and multifaceted</source>
        <translation>Listo, vivaz y polifacético</translation>
    </message>
    <message>
        <source>Grass</source>
        <translation>Hierba</translation>
    </message>
    <message>
        <source>Conservative and thoughtful</source>
        <translation>Conservador y reflexivo</translation>
    </message>
    <message>
        <source>Reed</source>
        <translation>Caña</translation>
    </message>
    <message>
        <source>Sexual, dynamic and energetic</source>
        <translation>Sensual, dinámico y enérgico</translation>
    </message>
    <message>
        <source>Ocelot</source>
        <translation>Ocelote</translation>
    </message>
    <message>
        <source>Forceful, powerful and charismatic</source>
        <translation>Firme, poderoso y carismático</translation>
    </message>
    <message>
        <source>Eagle</source>
        <translation>Águila</translation>
    </message>
    <message>
        <source>Helpful and sacrificing</source>
        <translation>Servicial y abnegado</translation>
    </message>
    <message>
        <source>Vulture</source>
        <translation>Zopilote</translation>
    </message>
    <message>
        <source>Nomadic and cooperative</source>
        <translation>Nómada y cooperativo</translation>
    </message>
    <message>
        <source>Earthquake</source>
        <translation>Terremoto</translation>
    </message>
    <message>
        <source>Witty and jolly</source>
        <translation>Ingenioso y alegre</translation>
    </message>
    <message>
        <source>Knife</source>
        <translation>Cuchillo</translation>
    </message>
    <message>
        <source>Emotional and imaginative</source>
        <translation>Emotivo e imaginativo</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Helpful and loyal</source>
        <translation>Servicial y leal</translation>
    </message>
    <message>
        <source>Flower</source>
        <translation>Flor</translation>
    </message>
    <message>
        <source>Crocodile</source>
        <translation>Cocodrilo</translation>
    </message>
    <message>
        <source>Jaguar</source>
        <translation>Jaguar</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Flint Knife</source>
        <translation>Cuchillo de Pedernal</translation>
    </message>
</context>
<context>
    <name>FileChoice</name>
    <message>
        <source>%1 is read-only. Please choose another file.</source>
        <translation>%1 es de solo lectura. Elija otro archivo.</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>Tonalmatic report</source>
        <translation>Informe de Tonalmatic</translation>
    </message>
    <message>
        <source>the print system gave no reason</source>
        <translation>el sistema de impresión no dio ningún motivo</translation>
    </message>
</context>
<context>
    <name>ReadingTool</name>
    <message>
        <source>&quot;%1&quot; is not a year</source>
        <translation>&quot;%1&quot; no es un año</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a month (1 to 12, or January ... December)</source>
        <translation>&quot;%1&quot; no es un mes (1 a 12, o January ... December en inglés)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day of the month</source>
        <translation>&quot;%1&quot; no es un día del mes</translation>
    </message>
    <message>
        <source>--all takes no date, no name and no --today</source>
        <translation>--all no admite fecha, nombre ni --today</translation>
    </message>
    <message>
        <source>--today takes no date</source>
        <translation>--today no admite fecha</translation>
    </message>
    <message>
        <source>expected YEAR MONTH DAY, for example: 2012 December 21</source>
        <translation>se esperaban YEAR MONTH DAY (año, mes y día), por ejemplo: 2012 December 21</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Application is already running</source>
        <translation>La aplicación ya se está ejecutando</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available
Do you want to check for an update?</source>
        <translation>Puede haber una actualización disponible de este programa
¿Desea buscar una actualización?</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>Welcome to Tonalmatic. It is a comprehensive tool for exploring Aztec astrology: it finds your place in the sacred 260-day count, then reveals the day sign, the number and the gods that guide you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just Input your Name and Date of Birth and generate your Aztec Astrology Reading! </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Your web site&apos;s name and link can appear in every copy of Tonalmatic you give away, bringing new visitors to you. Click here to learn how it works.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Offer Tonalmatic under your own name and sell it from your own web site, keeping all the income yourself. Click here to find out more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonalmatic is a unique astrological resource. From nothing more than your date of birth it finds your Aztec zodiac sign, the day sign of the sacred 260-day count, together with your day number and the gods who rule them. Each reading gives you real insight into your personality, your gifts and the challenges on your path, as the priests of old Mexico once read them in the painted books of the tonalpohualli.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home Business Opportunity. Sell Tonalmatic fully branded with your own name and web site, and keep the income of each sale yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talk about your reading with others in our forum at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the most popular online discussion forum!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and visit %1 now!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original pictures by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs like this one can only be written and kept up to date with the support of people like you. The best support you can give us is to visit our community site often, and to take part in the discussions that you find there!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please visit our community site regularly and take part in what is going on there. Without the regular visits of people like you, programs like this one could not be kept up to date. Thanks for all your support!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our community site is a free online discussion forum. Visit it regularly and take part: this helps us to develop this program further and to keep it up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our community site needs your help. Please do visit it regularly and join in the talk, so that we can keep this program up to date and go on to develop many more programs like it for you to enjoy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely like our other programs too. We make a whole family of them: astrology readings from many cultures, numerology, biorhythms, name meanings, compatibility reports and more, each as easy to use as this one and each free to download.
Visit our web site to see the complete list, read what each program does and download the ones you like. New programs are added all the time, so come back often to find out what is new. Every program you try helps us to keep making more of them for you, and we would be glad to hear what you think. We look forward to seeing you there!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit %1 now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
