<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BingoCardWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Acerca de Quorvane</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Save Card</source>
        <translation>&amp;Guardar cartón</translation>
    </message>
    <message>
        <source>&amp;Load Card</source>
        <translation>&amp;Cargar cartón</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>&amp;Auto Get Numbers</source>
        <translation>Leer números &amp;automáticamente</translation>
    </message>
    <message>
        <source>Read &amp;Calls Aloud</source>
        <translation>Cantar en &amp;voz alta</translation>
    </message>
    <message>
        <source>&amp;JackPot Off</source>
        <translation>Sin &amp;JackPot</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Bingo Game</source>
        <translation>Juego de &amp;bingo</translation>
    </message>
    <message>
        <source>&amp;JackPot Game</source>
        <translation>Juego de &amp;JackPot</translation>
    </message>
    <message>
        <source>&amp;Numbers Called</source>
        <translation>&amp;Números cantados</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>&amp;Acerca de Quorvane</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Guardar cartón</translation>
    </message>
    <message>
        <source>Load Card</source>
        <translation>Cargar cartón</translation>
    </message>
    <message>
        <source>Bingo Card Files (*.crd)</source>
        <translation>Cartones de bingo (*.crd)</translation>
    </message>
    <message>
        <source>Bingo Card</source>
        <translation>Cartón de bingo</translation>
    </message>
    <message>
        <source>Card Registered</source>
        <translation>Cartón registrado</translation>
    </message>
    <message>
        <source>&amp;Clear Card</source>
        <translation>&amp;Limpiar cartón</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>Cartón &amp;nuevo</translation>
    </message>
    <message>
        <source>Get N&amp;umbers</source>
        <translation>&amp;Ver números</translation>
    </message>
    <message>
        <source>&amp;Register Card</source>
        <translation>&amp;Registrar cartón</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>&amp;Bingo</source>
        <translation>&amp;Bingo</translation>
    </message>
    <message>
        <source>Jac&amp;kPot</source>
        <translation>Jac&amp;kPot</translation>
    </message>
    <message>
        <source>B&amp;ingo Game:</source>
        <translation>Juego de b&amp;ingo:</translation>
    </message>
    <message>
        <source>&amp;JackPot Game:</source>
        <translation>Juego de JackPo&amp;t:</translation>
    </message>
    <message>
        <source>Hos&amp;t</source>
        <translation>An&amp;fitrión</translation>
    </message>
    <message>
        <source>G&amp;et Host</source>
        <translation>&amp;Detectar anfitrión</translation>
    </message>
    <message>
        <source>Numbers Called</source>
        <translation>Números cantados</translation>
    </message>
    <message>
        <source>Numbers Left</source>
        <translation>Números restantes</translation>
    </message>
    <message>
        <source>Get Numbers (F5)</source>
        <translation>Ver números (F5)</translation>
    </message>
    <message>
        <source>&amp;Auto On</source>
        <translation>&amp;Modo auto: sí</translation>
    </message>
    <message>
        <source>&amp;Auto Off</source>
        <translation>&amp;Modo auto: no</translation>
    </message>
    <message>
        <source>Please Get Host</source>
        <translation>Primero detecte al anfitrión</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvane %1&lt;/h3&gt;&lt;p&gt;Plays bingo beside your chat client: reads the host&apos;s calls, marks your card and claims your wins.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;br&gt;Report a bug: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Licensed under the MIT License.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvane %1&lt;/h3&gt;&lt;p&gt;Juega al bingo junto a su cliente de chat: lee los números que canta el anfitrión, marca su cartón y canta sus premios.&lt;/p&gt;&lt;p&gt;Página web: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;br&gt;Informar de un error: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Publicado bajo la licencia MIT.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Acerca de &amp;Qt</translation>
    </message>
    <message>
        <source>Jack&amp;Pot Off</source>
        <translation>Sin Jack&amp;Pot</translation>
    </message>
    <message>
        <source>C&amp;hat Room…</source>
        <translation>Sala de &amp;chat…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Vi&amp;sta</translation>
    </message>
    <message>
        <source>&amp;Chat</source>
        <translation>&amp;Chat</translation>
    </message>
</context>
<context>
    <name>BingoGameWindow</name>
    <message>
        <source>Bingo Game</source>
        <translation>Juego de bingo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Juego:</translation>
    </message>
    <message>
        <source>&amp;Twisted</source>
        <translation>&amp;Girado</translation>
    </message>
    <message>
        <source>Twisted Game</source>
        <translation>Juego girado</translation>
    </message>
</context>
<context>
    <name>BingoSession</name>
    <message>
        <source>The recovery files could not be written: %1</source>
        <translation>No se pudieron escribir los archivos de recuperación: %1</translation>
    </message>
</context>
<context>
    <name>CalledWindow</name>
    <message>
        <source>Called</source>
        <translation>Cantados</translation>
    </message>
    <message>
        <source>Numbers Called</source>
        <translation>Números cantados</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Listo</translation>
    </message>
    <message>
        <source>Numbers Remaining</source>
        <translation>Números por cantar</translation>
    </message>
    <message>
        <source>called</source>
        <translation>cantado</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>the text of cell %1 cannot be kept: %2</source>
        <translation>el texto de la casilla %1 no se puede guardar: %2</translation>
    </message>
    <message>
        <source>The card file &quot;%1&quot; could not be saved: %2</source>
        <translation>No se pudo guardar el archivo de cartón «%1»: %2</translation>
    </message>
    <message>
        <source>The card file &quot;%1&quot; is larger than %2 kB, so it is not a card file; it was not read.</source>
        <translation>El archivo de cartón «%1» ocupa más de %2 kB, así que no es un archivo de cartón; no se leyó.</translation>
    </message>
    <message>
        <source>The card file &quot;%1&quot; could not be opened: %2</source>
        <translation>No se pudo abrir el archivo de cartón «%1»: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>The card file &quot;%1&quot; is not a whole card: %2.</source>
        <translation>El archivo de cartón «%1» no es un cartón completo: %2.</translation>
    </message>
</context>
<context>
    <name>CardFrame</name>
    <message>
        <source>Bingo Card</source>
        <translation>Cartón de bingo</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcado</translation>
    </message>
    <message>
        <source>marked, line complete</source>
        <translation>marcado, línea completa</translation>
    </message>
</context>
<context>
    <name>ChatRoomConnector</name>
    <message>
        <source>There is no secret store on this desktop to keep the chat room&apos;s password in.</source>
        <translation>Este escritorio no tiene un almacén de secretos donde guardar la contraseña de la sala de chat.</translation>
    </message>
    <message>
        <source>The password is asked for each time the chat room is opened.</source>
        <translation>La contraseña se pedirá cada vez que se abra la sala de chat.</translation>
    </message>
    <message>
        <source>Server password for %1 (empty: none):</source>
        <translation>Contraseña del servidor %1 (vacía: ninguna):</translation>
    </message>
    <message>
        <source>Password of %1 on %2 (empty: none):</source>
        <translation>Contraseña de %1 en %2 (vacía: ninguna):</translation>
    </message>
    <message>
        <source>Chat Room Password</source>
        <translation>Contraseña de la sala de chat</translation>
    </message>
    <message>
        <source>The chat room could not be opened.</source>
        <translation>No se pudo abrir la sala de chat.</translation>
    </message>
    <message>
        <source>The chat room could not be opened: %1</source>
        <translation>No se pudo abrir la sala de chat: %1</translation>
    </message>
    <message>
        <source>Change the settings under Settings → Chat Room… and try again.</source>
        <translation>Cambie los ajustes en Configuración → Sala de chat… y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>ChatRoomDialog</name>
    <message>
        <source>Chat Room</source>
        <translation>Sala de chat</translation>
    </message>
    <message>
        <source>&amp;Demo room</source>
        <translation>Sala de &amp;demostración</translation>
    </message>
    <message>
        <source>Demo room</source>
        <translation>Sala de demostración</translation>
    </message>
    <message>
        <source>A room inside the program where a host plays games with other players</source>
        <translation>Una sala dentro del programa donde un anfitrión juega partidas con otros jugadores</translation>
    </message>
    <message>
        <source>&amp;IRC</source>
        <translation>&amp;IRC</translation>
    </message>
    <message>
        <source>IRC</source>
        <translation>IRC</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;uerto:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Encrypted connection (&amp;TLS)</source>
        <translation>Conexión cifrada (&amp;TLS)</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>&amp;Canal:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>&amp;Nick:</source>
        <translation>&amp;Nick:</translation>
    </message>
    <message>
        <source>Nick</source>
        <translation>Nick</translation>
    </message>
    <message>
        <source>&amp;Alternative nick:</source>
        <translation>Nick &amp;alternativo:</translation>
    </message>
    <message>
        <source>Alternative nick</source>
        <translation>Nick alternativo</translation>
    </message>
    <message>
        <source>Your nick with _</source>
        <translation>Su nick con _</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Empty: keep the password given before</source>
        <translation>Vacía: conservar la contraseña dada antes</translation>
    </message>
    <message>
        <source>My registered nick (account, SASL)</source>
        <translation>Mi nick registrado (cuenta, SASL)</translation>
    </message>
    <message>
        <source>The server (server password)</source>
        <translation>El servidor (contraseña del servidor)</translation>
    </message>
    <message>
        <source>Password is for</source>
        <translation>La contraseña es para</translation>
    </message>
    <message>
        <source>Password is &amp;for:</source>
        <translation>La contraseña es &amp;para:</translation>
    </message>
    <message>
        <source>Allow the password over an unencrypted connection</source>
        <translation>Permitir la contraseña por una conexión sin cifrar</translation>
    </message>
    <message>
        <source>Warning: without TLS, anyone on the way to the server can read the password.</source>
        <translation>Aviso: sin TLS, cualquiera en el camino hacia el servidor puede leer la contraseña.</translation>
    </message>
    <message>
        <source>%1 holds a password. A password given here is kept in the desktop&apos;s secret store instead, and taken out of that file.</source>
        <translation>%1 contiene una contraseña. Una contraseña dada aquí se guarda en cambio en el almacén de secretos del escritorio y se quita de ese archivo.</translation>
    </message>
    <message>
        <source>Set by %1 in the environment</source>
        <translation>Fijado por %1 en el entorno</translation>
    </message>
    <message>
        <source>Server: give the server&apos;s name, e.g. irc.example.net.</source>
        <translation>Servidor: indique el nombre del servidor, p. ej. irc.example.net.</translation>
    </message>
    <message>
        <source>Server: &quot;%1&quot; is not a server&apos;s name.</source>
        <translation>Servidor: «%1» no es un nombre de servidor.</translation>
    </message>
    <message>
        <source>Port: give a number from 1 to 65535.</source>
        <translation>Puerto: indique un número de 1 a 65535.</translation>
    </message>
    <message>
        <source>Channel: give the channel&apos;s name, e.g. #bingo.</source>
        <translation>Canal: indique el nombre del canal, p. ej. #bingo.</translation>
    </message>
    <message>
        <source>Channel: &quot;%1&quot; may not hold blanks, commas or control characters.</source>
        <translation>Canal: «%1» no puede contener espacios, comas ni caracteres de control.</translation>
    </message>
    <message>
        <source>Nick: give the name to use in the chat.</source>
        <translation>Nick: indique el nombre que usará en el chat.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must start with a letter or one of [ ] \ ` ^ _ { | }.</source>
        <translation>%1: «%2» debe empezar por una letra o por uno de [ ] \ ` ^ _ { | }.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; may hold only letters, digits and [ ] \ ` ^ _ { | } -.</source>
        <translation>%1: «%2» solo puede contener letras, dígitos y [ ] \ ` ^ _ { | } -.</translation>
    </message>
    <message>
        <source>Password: may not hold a line break or control character.</source>
        <translation>Contraseña: no puede contener saltos de línea ni caracteres de control.</translation>
    </message>
    <message>
        <source>The chat room&apos;s settings cannot be saved yet.</source>
        <translation>Los ajustes de la sala de chat aún no se pueden guardar.</translation>
    </message>
    <message>
        <source>The chat room&apos;s settings could not be saved: %1</source>
        <translation>No se pudieron guardar los ajustes de la sala de chat: %1</translation>
    </message>
    <message>
        <source>The password could not be kept in the secret store: %1</source>
        <translation>No se pudo guardar la contraseña en el almacén de secretos: %1</translation>
    </message>
</context>
<context>
    <name>ChatPane</name>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>This chat room has no channel to write in</source>
        <translation>Esta sala de chat no tiene un canal donde escribir</translation>
    </message>
    <message>
        <source>The demo room has no channel to write in</source>
        <translation>La sala de demostración no tiene un canal donde escribir</translation>
    </message>
    <message>
        <source>A chat file has no channel to write in</source>
        <translation>Un archivo de chat no tiene un canal donde escribir</translation>
    </message>
    <message>
        <source>Not in a channel</source>
        <translation>Fuera de un canal</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Mensaje a %1</translation>
    </message>
    <message>
        <source>private from </source>
        <translation>privado de </translation>
    </message>
    <message>
        <source>private to </source>
        <translation>privado a </translation>
    </message>
    <message>
        <source>%1 is not a command here; /me and /msg are. Start a line with // to say it with one slash.</source>
        <translation>%1 no es una orden aquí; /me y /msg sí. Empiece una línea con // para decirla con una sola barra.</translation>
    </message>
    <message>
        <source>%1 needs more: /me text, /msg nick text</source>
        <translation>%1 necesita más: /me texto, /msg apodo texto</translation>
    </message>
    <message>
        <source>Not sent: the chat room has no channel now.</source>
        <translation>No enviado: la sala de chat no tiene canal ahora.</translation>
    </message>
    <message>
        <source>Not sent: the chat room did not take the message.</source>
        <translation>No enviado: la sala de chat no aceptó el mensaje.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Plays bingo beside your chat client: reads the host&apos;s calls from the chat, marks your card and claims your wins.</source>
        <translation>Juega al bingo junto a su cliente de chat: lee en el chat los números que canta el anfitrión, marca su cartón y canta sus premios.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Pruebe «%1 --help».</translation>
    </message>
</context>
<context>
    <name>EditorWindowBase</name>
    <message>
        <source>&amp;Add Game</source>
        <translation>&amp;Añadir juego</translation>
    </message>
    <message>
        <source>C&amp;hange Game</source>
        <translation>Ca&amp;mbiar juego</translation>
    </message>
    <message>
        <source>&amp;Clear Game</source>
        <translation>&amp;Limpiar juego</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>A&amp;ceptar</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>field %1 is damaged: a double quote is not closed on its line, or text follows the closing quote</source>
        <translation>el campo %1 está dañado: unas comillas dobles no se cierran en su línea, o hay texto tras las comillas de cierre</translation>
    </message>
    <message>
        <source>it holds only %1 of the 25 cell values</source>
        <translation>solo contiene %1 de los 25 valores de casilla</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>&quot;%1&quot; holds a comma, which ends a field</source>
        <translation>«%1» contiene una coma, que termina un campo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a double quote, which the files cannot carry</source>
        <translation>«%1» contiene comillas dobles, que los archivos no pueden llevar</translation>
    </message>
    <message>
        <source>the text holds a line break</source>
        <translation>el texto contiene un salto de línea</translation>
    </message>
    <message>
        <source>&quot;%1&quot; begins or ends with a blank, which a field drops</source>
        <translation>«%1» empieza o termina con un espacio, que el campo pierde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters the files cannot store</source>
        <translation>«%1» contiene caracteres que los archivos no pueden guardar</translation>
    </message>
</context>
<context>
    <name>GameEditor</name>
    <message>
        <source>Name of Game</source>
        <translation>Nombre del juego</translation>
    </message>
    <message>
        <source>Please put the name to add BingoGame!</source>
        <translation>¡Escriba un nombre para añadir el juego de bingo!</translation>
    </message>
    <message>
        <source>Please put the name to add JackpotGame!</source>
        <translation>¡Escriba un nombre para añadir el juego de JackPot!</translation>
    </message>
</context>
<context>
    <name>GameSelector</name>
    <message>
        <source>&lt;Select One&gt;</source>
        <translation>&lt;Elija uno&gt;</translation>
    </message>
</context>
<context>
    <name>GameStatus</name>
    <message>
        <source>JackPot</source>
        <translation>JackPot</translation>
    </message>
</context>
<context>
    <name>GameStore</name>
    <message>
        <source>The games could not be saved in %1.
%2</source>
        <translation>No se pudieron guardar los juegos en %1.
%2</translation>
    </message>
    <message>
        <source>The game name &quot;%1&quot; holds a line break, which the game store cannot keep.</source>
        <translation>El nombre de juego «%1» contiene un salto de línea, que el archivo de juegos no puede guardar.</translation>
    </message>
    <message>
        <source>The game name &quot;%1&quot; holds characters the game store cannot keep.</source>
        <translation>El nombre de juego «%1» contiene caracteres que el archivo de juegos no puede guardar.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>&lt;h3&gt;How to Play&lt;/h3&gt;&lt;p&gt;Quorvane reads the chat room where a host runs bingo. Type the host&apos;s name in &lt;b&gt;Host&lt;/b&gt; or press &lt;b&gt;Get Host&lt;/b&gt;, pick the games in &lt;b&gt;Bingo Game&lt;/b&gt; and &lt;b&gt;JackPot Game&lt;/b&gt;, then press &lt;b&gt;Auto Off&lt;/b&gt; to let Quorvane follow the calls (it reads &lt;b&gt;Auto On&lt;/b&gt; while it does). &lt;b&gt;Get Numbers&lt;/b&gt; (F5) reads the calls once.&lt;/p&gt;&lt;h4&gt;The colours&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Red&lt;/b&gt;, bold and ringed: a marked number (the centre free space is always marked).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green&lt;/b&gt;: the cells of the chosen game&apos;s pattern.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light blue&lt;/b&gt;: a completed line; each of its five cells keeps its red and gets a light blue border.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Yellow&lt;/b&gt;: a cell you may mark by clicking it.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Your own card&lt;/h4&gt;&lt;p&gt;Right-click a cell (or press the menu key on it) to choose its number by hand; start with the B column. Click a cell (or press Space) to mark or unmark it. The arrow keys move between cells.&lt;/p&gt;&lt;h4&gt;The buttons&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Register Card&lt;/b&gt; sends your card&apos;s numbers to the host, who can then check your claims; the card can no longer be changed until it is cleared.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bingo&lt;/b&gt; and &lt;b&gt;JackPot&lt;/b&gt; claim a win by hand, in case the automatic claim did not go out.&lt;/li&gt;&lt;li&gt;&lt;b&gt;JackPot Off&lt;/b&gt; stops playing for the JackPot.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Settings &amp;rarr; Recover&lt;/b&gt; brings back the card, its marks and the calls as they were last saved, for example after a restart.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A claim or registration that does not reach the host is told on the status line at the bottom of the window, with the reason. Nothing then looks sent: the game stays chosen, auto mode stays on, and the automatic claim is tried again at the next check.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Cómo se juega&lt;/h3&gt;&lt;p&gt;Quorvane lee la sala de chat donde un anfitrión organiza el bingo. Escriba el nombre del anfitrión en &lt;b&gt;Anfitrión&lt;/b&gt; o pulse &lt;b&gt;Detectar anfitrión&lt;/b&gt;, elija los juegos en &lt;b&gt;Juego de bingo&lt;/b&gt; y &lt;b&gt;Juego de JackPot&lt;/b&gt; y pulse &lt;b&gt;Modo auto: no&lt;/b&gt; para que Quorvane siga los números cantados (mientras lo hace, pone &lt;b&gt;Modo auto: sí&lt;/b&gt;). &lt;b&gt;Ver números&lt;/b&gt; (F5) lee los números cantados una vez.&lt;/p&gt;&lt;h4&gt;Los colores&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rojo&lt;/b&gt;, en negrita y con círculo: un número marcado (la casilla libre del centro siempre está marcada).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Verde&lt;/b&gt;: las casillas de la figura del juego elegido.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Azul claro&lt;/b&gt;: una línea completa; cada una de sus cinco casillas conserva su rojo y recibe un borde azul claro.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Amarillo&lt;/b&gt;: una casilla que puede marcar haciendo clic en ella.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Su propio cartón&lt;/h4&gt;&lt;p&gt;Haga clic derecho en una casilla (o pulse en ella la tecla de menú) para elegir su número a mano; empiece por la columna B. Un clic en una casilla (o la barra espaciadora) la marca o la desmarca. Las teclas de flecha le llevan de una casilla a otra.&lt;/p&gt;&lt;h4&gt;Los botones&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Registrar cartón&lt;/b&gt; envía los números de su cartón al anfitrión, que así puede comprobar sus cantos; el cartón ya no se puede cambiar hasta que se limpie.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bingo&lt;/b&gt; y &lt;b&gt;JackPot&lt;/b&gt; cantan un premio a mano, por si el canto automático no salió.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sin JackPot&lt;/b&gt; deja de jugar por el JackPot.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Configuración &amp;rarr; Recuperar&lt;/b&gt; devuelve el cartón, sus marcas y los números cantados tal como se guardaron por última vez, por ejemplo tras reiniciar.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Si un canto o un registro no llega al anfitrión, la línea de estado al pie de la ventana lo dice, con el motivo. Entonces nada parece enviado: el juego sigue elegido, el modo automático sigue activo y el canto automático se vuelve a intentar en la siguiente comprobación.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>JackPotGameWindow</name>
    <message>
        <source>JackPot Game</source>
        <translation>Juego de JackPot</translation>
    </message>
    <message>
        <source>&amp;JackPot Game:</source>
        <translation>Juego de JackPo&amp;t:</translation>
    </message>
    <message>
        <source>Bingo Game</source>
        <translation>Juego de bingo</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
</context>
<context>
    <name>LinkState</name>
    <message>
        <source>Demo room</source>
        <translation>Sala de demostración</translation>
    </message>
    <message>
        <source>Reading a chat file</source>
        <translation>Leyendo un archivo de chat</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Conectando con %1…</translation>
    </message>
    <message>
        <source>In %1 as %2</source>
        <translation>En %1 como %2</translation>
    </message>
    <message numerus="yes">
        <source>Connection lost (%1) — trying again in %n s</source>
        <translation>
            <numerusform>Conexión perdida (%1) — nuevo intento en %n s</numerusform>
            <numerusform>Conexión perdida (%1) — nuevo intento en %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>Certificate not trusted: %1</source>
        <translation>Certificado no fiable: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Detenido: %1</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Servidor: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translation>Canal: %1</translation>
    </message>
    <message>
        <source>Nick: %1</source>
        <translation>Nick: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
</context>
<context>
    <name>LinkStateItem</name>
    <message>
        <source>Trust this certificate…</source>
        <translation>Confiar en este certificado…</translation>
    </message>
    <message>
        <source>The certificate could not be trusted: %1</source>
        <translation>No se pudo confiar en el certificado: %1</translation>
    </message>
    <message>
        <source>The environment variable %1 sets the trusted certificates, so the one saved now counts only once that variable is removed.</source>
        <translation>La variable de entorno %1 fija los certificados de confianza; el guardado ahora solo contará cuando se quite esa variable.</translation>
    </message>
    <message>
        <source>The certificate of %1 has changed since you trusted it.

Someone may be listening in on the connection. Trust the new certificate only if the server&apos;s operators told you it would change.</source>
        <translation>El certificado de %1 ha cambiado desde que confió en él.

Alguien podría estar escuchando la conexión. Confíe en el nuevo certificado solo si los operadores del servidor le avisaron del cambio.</translation>
    </message>
    <message>
        <source>The system does not trust the certificate of %1.

Trust it only if you know it is the server&apos;s own.</source>
        <translation>El sistema no confía en el certificado de %1.

Confíe en él solo si sabe que es el del servidor.</translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <translation>Titular: %1</translation>
    </message>
    <message>
        <source>Issuer: %1</source>
        <translation>Emisor: %1</translation>
    </message>
    <message>
        <source>Valid from %1 until %2</source>
        <translation>Válido desde %1 hasta %2</translation>
    </message>
    <message>
        <source>Fingerprint you trusted (SHA-256): %1</source>
        <translation>Huella en la que confió (SHA-256): %1</translation>
    </message>
    <message>
        <source>Fingerprint now (SHA-256): %1</source>
        <translation>Huella actual (SHA-256): %1</translation>
    </message>
    <message>
        <source>Fingerprint (SHA-256): %1</source>
        <translation>Huella (SHA-256): %1</translation>
    </message>
    <message>
        <source>Trust this certificate for %1?</source>
        <translation>¿Confiar en este certificado para %1?</translation>
    </message>
    <message>
        <source>Trust this certificate?</source>
        <translation>¿Confiar en este certificado?</translation>
    </message>
</context>
<context>
    <name>NumberMenus</name>
    <message>
        <source>number 5</source>
        <translation>número 5</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Número %1</translation>
    </message>
</context>
<context>
    <name>PatternGrid</name>
    <message>
        <source>Pattern row %1 column %2</source>
        <translation>Figura fila %1 columna %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activada</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivada</translation>
    </message>
</context>
<context>
    <name>RecoveryFiles</name>
    <message>
        <source>The recovery file &quot;%1&quot; is damaged: %2.</source>
        <translation>El archivo de recuperación «%1» está dañado: %2.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; could not be opened.</source>
        <translation>No se pudo abrir el archivo de recuperación «%1».</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; is larger than %2 kB, so it is not a recovery file this program wrote; it was not read.</source>
        <translation>El archivo de recuperación «%1» ocupa más de %2 kB, así que no lo escribió este programa; no se ha leído.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; does not belong with the other recovery files: their last writing was cut off.</source>
        <translation>El archivo de recuperación «%1» no corresponde a los demás archivos de recuperación: su última escritura se interrumpió.</translation>
    </message>
    <message>
        <source>it does not list the recovery files</source>
        <translation>no enumera los archivos de recuperación</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads as a tag of the file</source>
        <translation>«%1» se lee como una etiqueta del archivo</translation>
    </message>
    <message>
        <source>%1: a number of pool %2 cannot be kept: %3</source>
        <translation>%1: un número de la columna %2 no se puede guardar: %3</translation>
    </message>
    <message>
        <source>%1: the text of cell %2 cannot be kept: %3</source>
        <translation>%1: el texto de la casilla %2 no se puede guardar: %3</translation>
    </message>
    <message>
        <source>The recovery files in &quot;%1&quot; hold a text this program does not use: %2.</source>
        <translation>Los archivos de recuperación de «%1» contienen un texto que este programa no usa: %2.</translation>
    </message>
    <message>
        <source>The recovery files were not saved: %1.</source>
        <translation>No se guardaron los archivos de recuperación: %1.</translation>
    </message>
    <message>
        <source>The recovery files were not saved: %1</source>
        <translation>No se guardaron los archivos de recuperación: %1</translation>
    </message>
</context>
<context>
    <name>RecoveryFormat</name>
    <message>
        <source>a double quote after &quot;%1&quot; is not closed</source>
        <translation>unas comillas dobles tras «%1» no se cierran</translation>
    </message>
    <message>
        <source>its last line is the tag &quot;%1&quot; with no value after it</source>
        <translation>su última línea es la etiqueta «%1» sin ningún valor detrás</translation>
    </message>
    <message>
        <source>a double quote is not closed</source>
        <translation>unas comillas dobles no se cierran</translation>
    </message>
    <message>
        <source>it holds no called count (&quot;%1&quot;)</source>
        <translation>no contiene la cuenta de números cantados («%1»)</translation>
    </message>
    <message>
        <source>the colour of cell %1, &quot;%2&quot;, is not a whole number</source>
        <translation>el color de la casilla %1, «%2», no es un número entero</translation>
    </message>
    <message>
        <source>the colour of cell %1, &quot;%2&quot;, is not one this program paints a cell in</source>
        <translation>el color de la casilla %1, «%2», no es ninguno de los que este programa usa para pintar una casilla</translation>
    </message>
</context>
<context>
    <name>RecoverySet</name>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>No se pudo escribir «%1»: %2</translation>
    </message>
    <message>
        <source>an earlier writing could not be finished</source>
        <translation>no se pudo terminar una escritura anterior</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>una carpeta tiene su nombre</translation>
    </message>
    <message>
        <source>it could not be replaced</source>
        <translation>no se pudo reemplazar</translation>
    </message>
</context>
<context>
    <name>SendFailure</name>
    <message>
        <source>The Bingo claim</source>
        <translation>El canto de Bingo</translation>
    </message>
    <message>
        <source>The JackPot claim</source>
        <translation>El canto de JackPot</translation>
    </message>
    <message>
        <source>The card registration</source>
        <translation>El registro del cartón</translation>
    </message>
    <message>
        <source>the chat library refused it (status -1)</source>
        <translation>la biblioteca de chat lo rechazó (estado -1)</translation>
    </message>
    <message>
        <source>the chat library stayed busy (it kept answering &quot;%1&quot;)</source>
        <translation>la biblioteca de chat siguió ocupada (respondía una y otra vez «%1»)</translation>
    </message>
    <message>
        <source>the chat link is not running</source>
        <translation>la conexión al chat no está activa</translation>
    </message>
    <message>
        <source>It is claimed again at the next check.</source>
        <translation>Se volverá a cantar en la siguiente comprobación.</translation>
    </message>
    <message>
        <source>Press Bingo to try again.</source>
        <translation>Pulse Bingo para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Press JackPot to try again.</source>
        <translation>Pulse JackPot para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>Press Register Card to try again.</source>
        <translation>Pulse Registrar cartón para intentarlo de nuevo.</translation>
    </message>
    <message>
        <source>(no host)</source>
        <translation>(sin anfitrión)</translation>
    </message>
    <message>
        <source>%1 was NOT sent to %2: %3. %4</source>
        <translation>%1 NO se envió a %2: %3. %4</translation>
    </message>
    <message>
        <source>the chat library dropped it before it reached the server</source>
        <translation>la biblioteca de chat lo descartó antes de que llegara al servidor</translation>
    </message>
</context>
<context>
    <name>SendWaiting</name>
    <message>
        <source>Claim waiting to be sent (no connection)</source>
        <translation>Canto pendiente de envío (sin conexión)</translation>
    </message>
    <message>
        <source>Card registration waiting to be sent (no connection)</source>
        <translation>Registro del cartón pendiente de envío (sin conexión)</translation>
    </message>
    <message>
        <source>Claim waiting to be sent</source>
        <translation>Canto pendiente de envío</translation>
    </message>
    <message>
        <source>Card registration waiting to be sent</source>
        <translation>Registro del cartón pendiente de envío</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>free space</source>
        <translation>casilla libre</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, vacía</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>free space</source>
        <translation>casilla libre</translation>
    </message>
    <message>
        <source>Last: %1</source>
        <translation>Última: %1</translation>
    </message>
    <message>
        <source>%1: count passed, can no longer be won</source>
        <translation>%1: cuenta superada, ya no se puede ganar</translation>
    </message>
    <message>
        <source>%1: complete</source>
        <translation>%1: completo</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n to go</source>
        <translation>
            <numerusform>%1: falta %n</numerusform>
            <numerusform>%1: faltan %n</numerusform>
        </translation>
    </message>
    <message>
        <source> (any numbers)</source>
        <translation> (cualquier número)</translation>
    </message>
    <message>
        <source>Claim sent to %1: %2</source>
        <translation>Canto enviado a %1: %2</translation>
    </message>
    <message>
        <source>Card registered with %1</source>
        <translation>Cartón registrado con %1</translation>
    </message>
    <message>
        <source>%1 answers: %2</source>
        <translation>%1 responde: %2</translation>
    </message>
    <message>
        <source>%1 announced a game; your host is %2 (Get Host to follow %1)</source>
        <translation>%1 anunció una partida; su anfitrión es %2 (Detectar anfitrión para seguir a %1)</translation>
    </message>
    <message>
        <source>%1 started a new game: your card starts afresh with the same numbers</source>
        <translation>%1 empezó una partida nueva: su cartón vuelve a empezar con los mismos números</translation>
    </message>
    <message>
        <source>Get Host: the chat library stayed busy (it kept answering &quot;%1&quot;); trying again</source>
        <translation>Detectar anfitrión: la biblioteca de chat siguió ocupada (respondía una y otra vez «%1»); se volverá a intentar</translation>
    </message>
    <message>
        <source>Get Host: no game has been announced in the chat yet</source>
        <translation>Detectar anfitrión: todavía no se ha anunciado ninguna partida en el chat</translation>
    </message>
    <message>
        <source>Get Host: your host is %1</source>
        <translation>Detectar anfitrión: su anfitrión es %1</translation>
    </message>
    <message>
        <source>No answer from %1 seen: our message has left the chat</source>
        <translation>No se vio respuesta de %1: nuestro mensaje ya ha salido del chat</translation>
    </message>
</context>
<context>
    <name>StoreProblem</name>
    <message>
        <source>It could not be copied aside, so the games will not be saved over it.</source>
        <translation>No se pudo apartar una copia, así que los juegos no se guardarán encima.</translation>
    </message>
    <message>
        <source>It was copied to &quot;%1&quot;; the next save of the games writes a new store.</source>
        <translation>Se copió a «%1»; la próxima vez que se guarden los juegos se escribirá un archivo nuevo.</translation>
    </message>
    <message>
        <source>The game store &quot;%1&quot; could not be read (%2). No games are shown from it, and it will not be saved over.</source>
        <translation>No se pudo leer el archivo de juegos «%1» (%2). No se muestra ningún juego suyo y no se guardará encima.</translation>
    </message>
    <message>
        <source>The game store &quot;%1&quot; is larger than any store this program writes (%2), so it was not read. No games are shown from it, and it will not be saved over.</source>
        <translation>El archivo de juegos «%1» es mayor que cualquiera que escriba este programa (%2), así que no se leyó. No se muestra ningún juego suyo y no se guardará encima.</translation>
    </message>
    <message>
        <source>The game store &quot;%1&quot; is damaged: its sections hold different numbers of items (%2), so no game in it can be matched with its pattern. No games are shown from it. %3</source>
        <translation>El archivo de juegos «%1» está dañado: sus secciones tienen distinto número de entradas (%2), así que ningún juego se puede emparejar con su figura. No se muestra ningún juego suyo. %3</translation>
    </message>
    <message>
        <source>The game store &quot;%1&quot; holds no games the program can read. %2</source>
        <translation>El archivo de juegos «%1» no contiene ningún juego que el programa pueda leer. %2</translation>
    </message>
    <message>
        <source>The game store &quot;%1&quot; holds %2 that could not be read; they are not shown, and saving keeps them in the file as they are.</source>
        <translation>El archivo de juegos «%1» contiene %2 que no se pudieron leer; no se muestran, y al guardar se conservan en el archivo tal como están.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>it could not be written to the disk</source>
        <translation>no se pudo escribir en el disco</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
</context>
<context>
    <name>UnsentQuitQuestion</name>
    <message>
        <source>A Bingo claim to %1 has not been sent yet. Quit anyway?</source>
        <translation>Un canto de Bingo a %1 aún no se ha enviado. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>A JackPot claim to %1 has not been sent yet. Quit anyway?</source>
        <translation>Un canto de JackPot a %1 aún no se ha enviado. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>The card registration to %1 has not been sent yet. Quit anyway?</source>
        <translation>El registro del cartón con %1 aún no se ha enviado. ¿Salir de todos modos?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Esperar</translation>
    </message>
</context>
<context>
    <name>WadapiLibrary</name>
    <message>
        <source>Cannot load the chat library from %1: %2</source>
        <translation>No se puede cargar la biblioteca de chat desde %1: %2</translation>
    </message>
    <message>
        <source>The chat library %1 has no operation %2</source>
        <translation>A la biblioteca de chat %1 le falta la operación %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Failed to initialize DDE layer</source>
        <translation>No se pudo iniciar la capa de chat (DDE)</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>The chat room could not be opened</source>
        <translation>No se pudo abrir la sala de chat</translation>
    </message>
    <message>
        <source>Error %1: %2: %3</source>
        <translation>Error %1: %2: %3</translation>
    </message>
</context>
</TS>
