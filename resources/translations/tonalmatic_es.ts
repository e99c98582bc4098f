<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Uno Pedernal</translation>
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
        <translation>Desollamiento de hombres</translation>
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
    <name>DaySigns</name>
    <message>
        <source>Witty and demonstrative</source>
        <translation>Ingenioso y efusivo</translation>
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
        <translation>Sexual, dinámico y enérgico</translation>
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
        <translation>Pedernal</translation>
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
        <translation>Tonalmatic es un recurso astrológico único. Con solo su fecha de nacimiento encuentra su signo del zodiaco azteca, el signo del día de la sagrada cuenta de 260 días, junto con su número del día y los dioses que los rigen. Cada lectura le da una visión real de su personalidad, sus dones y los retos de su camino, como los leían los sacerdotes del antiguo México en los libros pintados del tonalpohualli.</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Sell Tonalmatic fully branded with your own name and web site, and keep the income of each sale yourself.</source>
        <translation>Oportunidad de negocio en casa. Venda Tonalmatic con su propio nombre y sitio web, y quédese con el ingreso de cada venta.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Más detalles aquí</translation>
    </message>
    <message>
        <source>Talk about your reading with others in our forum at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to visit %1</source>
        <translation>Visite %1 aquí</translation>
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
        <translation>Imágenes originales de %1</translation>
    </message>
    <message>
        <source>Programs like this one can only be written and kept up to date with the support of people like you. The best support you can give us is to visit our community site often, and to take part in the discussions that you find there!</source>
        <translation>Programas como este solo pueden escribirse y mantenerse al día con el apoyo de personas como usted. ¡El mejor apoyo que puede darnos es visitar seguido nuestro sitio comunitario y participar en las conversaciones que encuentre ahí!</translation>
    </message>
    <message>
        <source>Please visit our community site regularly and take part in what is going on there. Without the regular visits of people like you, programs like this one could not be kept up to date. Thanks for all your support!</source>
        <translation>Visite con regularidad nuestro sitio comunitario y participe en lo que ahí sucede. Sin las visitas frecuentes de personas como usted, programas como este no podrían mantenerse al día. ¡Gracias por todo su apoyo!</translation>
    </message>
    <message>
        <source>Our community site is a free online discussion forum. Visit it regularly and take part: this helps us to develop this program further and to keep it up to date.</source>
        <translation>Nuestro sitio comunitario es un foro de conversación en línea gratuito. Visítelo con regularidad y participe: así nos ayuda a seguir desarrollando este programa y a mantenerlo al día.</translation>
    </message>
    <message>
        <source>Our community site needs your help. Please do visit it regularly and join in the talk, so that we can keep this program up to date and go on to develop many more programs like it for you to enjoy.</source>
        <translation>Nuestro sitio comunitario necesita su ayuda. Visítelo con regularidad y súmese a la conversación, para que podamos mantener este programa al día y seguir creando muchos programas más como este para que usted los disfrute.</translation>
    </message>
    <message>
        <source>If you have enjoyed this software you will surely like our other programs too. We make a whole family of them: astrology readings from many cultures, numerology, biorhythms, name meanings, compatibility reports and more, each as easy to use as this one and each free to download.
Visit our web site to see the complete list, read what each program does and download the ones you like. New programs are added all the time, so come back often to find out what is new. Every program you try helps us to keep making more of them for you, and we would be glad to hear what you think. We look forward to seeing you there!</source>
        <translation>Si le gustó este programa, seguramente le gustarán los demás. Hacemos toda una familia: lecturas astrológicas de muchas culturas, numerología, biorritmos, significado de nombres, informes de compatibilidad y más, todos tan fáciles de usar como este y todos gratuitos.
Visite nuestro sitio web para ver la lista completa, leer lo que hace cada programa y descargar los que le gusten. Agregamos programas nuevos todo el tiempo: vuelva seguido para ver las novedades. Cada programa que prueba nos ayuda a crear más para usted, y nos dará gusto conocer su opinión. ¡Lo esperamos!</translation>
    </message>
    <message>
        <source>Visit %1 now</source>
        <translation>Visite %1 ahora</translation>
    </message>
    <message>
        <source>Your Name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de su amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo electrónico de su amigo</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Su mensaje</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>El correo electrónico no puede contener espacios</translation>
    </message>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escriba direcciones de correo distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Escriba una dirección de correo válida</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escriba su nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Email</source>
        <translation>Escriba su correo electrónico</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escriba su mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escriba el nombre de su amigo</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Email</source>
        <translation>Escriba el correo electrónico de su amigo</translation>
    </message>
</context>
<context>
    <name>tonalmatic::AboutWindow</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Tonalmatic icon</source>
        <translation>Icono de Tonalmatic</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>About Tonalmatic</source>
        <translation>Acerca de Tonalmatic</translation>
    </message>
</context>
<context>
    <name>tonalmatic::DayCountWindow</name>
    <message>
        <source>&amp;Date</source>
        <translation>&amp;Fecha</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Any date from the year 1 to 9999, as 21 December 2012 or 2012-12-21; Julian before 15 October 1582. Enter shows it.</source>
        <translation>Cualquier fecha del año 1 al 9999, como 21 de diciembre de 2012 o 2012-12-21; en el calendario juliano antes del 15 de octubre de 1582. Enter la muestra.</translation>
    </message>
    <message>
        <source>Why the typed date cannot be shown</source>
        <translation>Por qué no se puede mostrar la fecha escrita</translation>
    </message>
    <message>
        <source>Shows the day before</source>
        <translation>Muestra el día anterior</translation>
    </message>
    <message>
        <source>Shows the day after</source>
        <translation>Muestra el día siguiente</translation>
    </message>
    <message>
        <source>Shows today</source>
        <translation>Muestra el día de hoy</translation>
    </message>
    <message>
        <source>The 260-day count</source>
        <translation>La cuenta de 260 días</translation>
    </message>
    <message>
        <source>The 260 days of the count: a row for each of the twenty signs, a column for each twenty days. Right or Down: the next day; Left or Up: the day before; Page Down: thirteen days on; Page Up: thirteen days back.</source>
        <translation>Los 260 días de la cuenta: una fila para cada uno de los veinte signos, una columna para cada veinte días. Flecha derecha o abajo: el día siguiente; flecha izquierda o arriba: el día anterior; Av Pág: trece días adelante; Re Pág: trece días atrás.</translation>
    </message>
    <message>
        <source>Picture of the day sign</source>
        <translation>Imagen del signo del día</translation>
    </message>
    <message>
        <source>The day sign as the codices paint it</source>
        <translation>El signo del día como lo pintan los códices</translation>
    </message>
    <message>
        <source>The day in the 260-day count</source>
        <translation>El día en la cuenta de 260 días</translation>
    </message>
    <message>
        <source>The weekday and the date</source>
        <translation>El día de la semana y la fecha</translation>
    </message>
    <message>
        <source>What the day sign means</source>
        <translation>Lo que significa el signo del día</translation>
    </message>
    <message>
        <source>The patron of the day sign</source>
        <translation>El patrono del signo del día</translation>
    </message>
    <message>
        <source>The sign the reading window shows with the classic day signs</source>
        <translation>El signo que muestra la ventana de lectura con los signos clásicos</translation>
    </message>
    <message>
        <source>About the day sign</source>
        <translation>Sobre el signo del día</translation>
    </message>
    <message>
        <source>The traditional reading of the day sign</source>
        <translation>La lectura tradicional del signo del día</translation>
    </message>
    <message>
        <source>About the patron of the day sign</source>
        <translation>Sobre el patrono del signo del día</translation>
    </message>
    <message>
        <source>Who the patron of the day sign is</source>
        <translation>Quién es el patrono del signo del día</translation>
    </message>
    <message>
        <source>The thirteen days the day falls in</source>
        <translation>Los trece días en que cae el día</translation>
    </message>
    <message>
        <source>About the trecena</source>
        <translation>Sobre la trecena</translation>
    </message>
    <message>
        <source>The thirteen days the day falls in and the god who rules them</source>
        <translation>Los trece días en que cae el día y el dios que los rige</translation>
    </message>
    <message>
        <source>The god who rules the night of the day</source>
        <translation>El dios que rige la noche del día</translation>
    </message>
    <message>
        <source>About the Lord of the Night</source>
        <translation>Sobre el Señor de la Noche</translation>
    </message>
    <message>
        <source>The day in the 365-day year</source>
        <translation>El día en el año de 365 días</translation>
    </message>
    <message>
        <source>About the twenty days of the year</source>
        <translation>Sobre la veintena del año</translation>
    </message>
    <message>
        <source>The twenty days of the 365-day year the day falls in, their feast and their gods</source>
        <translation>Los veinte días del año de 365 días en que cae el día, su fiesta y sus dioses</translation>
    </message>
    <message>
        <source>When the same day comes round again</source>
        <translation>Cuándo vuelve el mismo día</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>Type a date as 21 December 2012 or as 2012-12-21.</source>
        <translation>Escriba una fecha como 21 de diciembre de 2012 o como 2012-12-21.</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <comment>a date: its day, the name of its month, its year</comment>
        <translation>%1 de %2 de %3</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the name of a weekday, then a date</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 (Julian)</source>
        <comment>a date in the Julian calendar</comment>
        <translation>%1 (juliano)</translation>
    </message>
    <message>
        <source>%1 returns on %2, in %3 days</source>
        <translation>%1 vuelve el %2, en %3 días</translation>
    </message>
    <message>
        <source>%1 returns on %2, in %3 days, then on %4</source>
        <translation>%1 vuelve el %2, en %3 días; luego, el %4</translation>
    </message>
    <message>
        <source>%1 returns on %2, in %3 days, then on %4 and %5</source>
        <translation>%1 vuelve el %2, en %3 días; luego, el %4 y el %5</translation>
    </message>
    <message>
        <source>%1 does not come round again before 31 December %2</source>
        <translation>%1 no vuelve antes del 31 de diciembre de %2</translation>
    </message>
    <message>
        <source>Nemontemi, day %1 of %2, after the year %3</source>
        <translation>Nemontemi, día %1 de %2, después del año %3</translation>
    </message>
    <message>
        <source>%1 %2 (%3), in the year %4</source>
        <translation>%1 %2 (%3), en el año %4</translation>
    </message>
    <message>
        <source>Honoured: %1.</source>
        <translation>Dioses honrados: %1.</translation>
    </message>
    <message>
        <source>One day in the Aztec calendars</source>
        <translation>Un día en los calendarios aztecas</translation>
    </message>
    <message>
        <source>The Day in Its Count</source>
        <translation>El día en su cuenta</translation>
    </message>
    <message>
        <source>The calendars here run from 1 January %1 to 31 December %2.</source>
        <translation>Los calendarios de esta ventana van del 1 de enero de %1 al 31 de diciembre de %2.</translation>
    </message>
    <message>
        <source>Picture of the sign %1</source>
        <translation>Imagen del signo %1</translation>
    </message>
    <message>
        <source>The reading window shows %1 (%2) for this day.</source>
        <translation>La ventana de lectura muestra %1 (%2) para este día.</translation>
    </message>
    <message>
        <source>Trecena %1, ruled by %2</source>
        <translation>Trecena %1, regida por %2</translation>
    </message>
    <message>
        <source>Lord of the Night: %1, %2 of the nine</source>
        <translation>Señor de la Noche: %1, %2 de los nueve</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <source>first</source>
        <translation>primero</translation>
    </message>
    <message>
        <source>third</source>
        <translation>tercero</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>seventh</source>
        <translation>séptimo</translation>
    </message>
    <message>
        <source>ninth</source>
        <translation>noveno</translation>
    </message>
    <message>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>sixth</source>
        <translation>sexto</translation>
    </message>
    <message>
        <source>eighth</source>
        <translation>octavo</translation>
    </message>
</context>
<context>
    <name>tonalmatic::ReferFriendWindow</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomiende a un amigo</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Recomendar a un amigo &amp;ahora</translation>
    </message>
    <message>
        <source>Download Halvaneware</source>
        <translation>Descargue Halvaneware</translation>
    </message>
    <message>
        <source>Click Here To Visit Halvaneware</source>
        <translation>Visite Halvaneware aquí</translation>
    </message>
    <message>
        <source>Tonalmatic icon</source>
        <translation>Icono de Tonalmatic</translation>
    </message>
    <message>
        <source>Ends Tonalmatic</source>
        <translation>Cierra Tonalmatic</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Your email address</source>
        <translation>Su correo electrónico</translation>
    </message>
    <message>
        <source>Friend&apos;s name</source>
        <translation>Nombre de su amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s email address</source>
        <translation>Correo electrónico de su amigo</translation>
    </message>
    <message>
        <source>Opens the refer-a-friend page in the web browser, with these details</source>
        <translation>Abre en el navegador la página para recomendar a un amigo, con estos datos</translation>
    </message>
    <message>
        <source>Your message</source>
        <translation>Su mensaje</translation>
    </message>
    <message>
        <source>Opens the page of the maker&apos;s other programs in the web browser</source>
        <translation>Abre en el navegador la página de los demás programas del autor</translation>
    </message>
    <message>
        <source>Before you go: support Tonalmatic, refer a friend</source>
        <translation>Antes de irse: apoye a Tonalmatic, recomiéndelo a un amigo</translation>
    </message>
</context>
</TS>
