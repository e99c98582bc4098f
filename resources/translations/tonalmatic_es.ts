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
