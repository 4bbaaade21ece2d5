<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BingoCardWindow</name>
    <message>
        <source>How to Play</source>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Über Quorvane</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Save Card</source>
        <translation>Karte &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load Card</source>
        <translation>Karte &amp;laden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Stay On &amp;Top</source>
        <translation>Immer im &amp;Vordergrund</translation>
    </message>
    <message>
        <source>&amp;Auto Get Numbers</source>
        <translation>&amp;Zahlen automatisch holen</translation>
    </message>
    <message>
        <source>Read &amp;Calls Aloud</source>
        <translation>Zahlen vor&amp;lesen</translation>
    </message>
    <message>
        <source>&amp;JackPot Off</source>
        <translation>&amp;JackPot aus</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Bingo Game</source>
        <translation>&amp;Bingo-Spiel</translation>
    </message>
    <message>
        <source>&amp;JackPot Game</source>
        <translation>&amp;JackPot-Spiel</translation>
    </message>
    <message>
        <source>&amp;Numbers Called</source>
        <translation>&amp;Gezogene Zahlen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <translation>&amp;Spielanleitung</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>Ü&amp;ber Quorvane</translation>
    </message>
    <message>
        <source>Save Card</source>
        <translation>Karte speichern</translation>
    </message>
    <message>
        <source>Load Card</source>
        <translation>Karte laden</translation>
    </message>
    <message>
        <source>Bingo Card Files (*.crd)</source>
        <translation>Bingokarten (*.crd)</translation>
    </message>
    <message>
        <source>Bingo Card</source>
        <translation>Bingokarte</translation>
    </message>
    <message>
        <source>Card Registered</source>
        <translation>Karte angemeldet</translation>
    </message>
    <message>
        <source>&amp;Clear Card</source>
        <translation>Karte &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;New Card</source>
        <translation>&amp;Neue Karte</translation>
    </message>
    <message>
        <source>Get N&amp;umbers</source>
        <translation>&amp;Zahlen holen</translation>
    </message>
    <message>
        <source>&amp;Register Card</source>
        <translation>Karte an&amp;melden</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>S&amp;chließen</translation>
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
        <translation>B&amp;ingo-Spiel:</translation>
    </message>
    <message>
        <source>&amp;JackPot Game:</source>
        <translation>&amp;JackPot-Spiel:</translation>
    </message>
    <message>
        <source>Hos&amp;t</source>
        <translation>Hos&amp;t</translation>
    </message>
    <message>
        <source>G&amp;et Host</source>
        <translation>Host &amp;finden</translation>
    </message>
    <message>
        <source>Numbers Called</source>
        <translation>Gezogene Zahlen</translation>
    </message>
    <message>
        <source>Numbers Left</source>
        <translation>Verbleibende Zahlen</translation>
    </message>
    <message>
        <source>Get Numbers (F5)</source>
        <translation>Zahlen holen (F5)</translation>
    </message>
    <message>
        <source>&amp;Auto On</source>
        <translation>&amp;Auto an</translation>
    </message>
    <message>
        <source>&amp;Auto Off</source>
        <translation>&amp;Auto aus</translation>
    </message>
    <message>
        <source>Please Get Host</source>
        <translation>Bitte zuerst den Host finden</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Quorvane %1&lt;/h3&gt;&lt;p&gt;Plays bingo beside your chat client: reads the host&apos;s calls, marks your card and claims your wins.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;br&gt;Report a bug: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Licensed under the MIT License.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Quorvane %1&lt;/h3&gt;&lt;p&gt;Spielt Bingo neben Ihrem Chatprogramm: liest die gezogenen Zahlen des Hosts, streicht Ihre Karte ab und meldet Ihre Gewinne.&lt;/p&gt;&lt;p&gt;Homepage: &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;&lt;br&gt;Fehler melden: &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;&lt;/p&gt;&lt;p&gt;Lizenziert unter der MIT-Lizenz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <translation>Über &amp;Qt</translation>
    </message>
    <message>
        <source>Jack&amp;Pot Off</source>
        <translation>Jack&amp;Pot aus</translation>
    </message>
    <message>
        <source>C&amp;hat Room…</source>
        <translation>Chat-&amp;Raum…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Anzei&amp;ge</translation>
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
        <translation>Bingo-Spiel</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Game:</source>
        <translation>&amp;Spiel:</translation>
    </message>
    <message>
        <source>&amp;Twisted</source>
        <translation>&amp;Gedreht</translation>
    </message>
    <message>
        <source>Twisted Game</source>
        <translation>Gedrehtes Spiel</translation>
    </message>
</context>
<context>
    <name>BingoSession</name>
    <message>
        <source>The recovery files could not be written: %1</source>
        <translation>Die Wiederherstellungsdateien konnten nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>CalledWindow</name>
    <message>
        <source>Called</source>
        <translation>Gezogen</translation>
    </message>
    <message>
        <source>Numbers Called</source>
        <translation>Gezogene Zahlen</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>Numbers Remaining</source>
        <translation>Noch nicht gezogen</translation>
    </message>
    <message>
        <source>called</source>
        <translation>gezogen</translation>
    </message>
</context>
<context>
    <name>CardFile</name>
    <message>
        <source>the text of cell %1 cannot be kept: %2</source>
        <translation>der Text von Feld %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The card file &quot;%1&quot; could not be saved: %2</source>
        <translation>Die Kartendatei „%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The card file &quot;%1&quot; is larger than %2 kB, so it is not a card file; it was not read.</source>
        <translation>Die Kartendatei „%1“ ist größer als %2 kB, also keine Kartendatei; sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>The card file &quot;%1&quot; could not be opened: %2</source>
        <translation>Die Kartendatei „%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>The card file &quot;%1&quot; is not a whole card: %2.</source>
        <translation>Die Kartendatei „%1“ ist keine vollständige Karte: %2.</translation>
    </message>
</context>
<context>
    <name>CardFrame</name>
    <message>
        <source>Bingo Card</source>
        <translation>Bingokarte</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>abgestrichen</translation>
    </message>
    <message>
        <source>marked, line complete</source>
        <translation>abgestrichen, Reihe voll</translation>
    </message>
</context>
<context>
    <name>ChatRoomConnector</name>
    <message>
        <source>There is no secret store on this desktop to keep the chat room&apos;s password in.</source>
        <translation>Auf diesem Desktop gibt es keinen Passwortspeicher für das Passwort des Chat-Raums.</translation>
    </message>
    <message>
        <source>The password is asked for each time the chat room is opened.</source>
        <translation>Das Passwort wird bei jedem Öffnen des Chat-Raums abgefragt.</translation>
    </message>
    <message>
        <source>Server password for %1 (empty: none):</source>
        <translation>Server-Passwort für %1 (leer: keines):</translation>
    </message>
    <message>
        <source>Password of %1 on %2 (empty: none):</source>
        <translation>Passwort von %1 auf %2 (leer: keines):</translation>
    </message>
    <message>
        <source>Chat Room Password</source>
        <translation>Passwort des Chat-Raums</translation>
    </message>
    <message>
        <source>The chat room could not be opened.</source>
        <translation>Der Chat-Raum konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The chat room could not be opened: %1</source>
        <translation>Der Chat-Raum konnte nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Change the settings under Settings → Chat Room… and try again.</source>
        <translation>Ändern Sie die Einstellungen unter Einstellungen → Chat-Raum… und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ChatRoomDialog</name>
    <message>
        <source>Chat Room</source>
        <translation>Chat-Raum</translation>
    </message>
    <message>
        <source>&amp;Demo room</source>
        <translation>&amp;Demo-Raum</translation>
    </message>
    <message>
        <source>Demo room</source>
        <translation>Demo-Raum</translation>
    </message>
    <message>
        <source>A room inside the program where a host plays games with other players</source>
        <translation>Ein Raum im Programm, in dem ein Spielleiter mit anderen Spielern spielt</translation>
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
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Encrypted connection (&amp;TLS)</source>
        <translation>Verschlüsselte Verbindung (&amp;TLS)</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>C&amp;hannel:</source>
        <translation>&amp;Kanal:</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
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
        <translation>&amp;Ausweich-Nick:</translation>
    </message>
    <message>
        <source>Alternative nick</source>
        <translation>Ausweich-Nick</translation>
    </message>
    <message>
        <source>Your nick with _</source>
        <translation>Ihr Nick mit _</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Empty: keep the password given before</source>
        <translation>Leer: das bisherige Passwort behalten</translation>
    </message>
    <message>
        <source>My registered nick (account, SASL)</source>
        <translation>Meinen registrierten Nick (Konto, SASL)</translation>
    </message>
    <message>
        <source>The server (server password)</source>
        <translation>Den Server (Server-Passwort)</translation>
    </message>
    <message>
        <source>Password is for</source>
        <translation>Passwort gilt für</translation>
    </message>
    <message>
        <source>Password is &amp;for:</source>
        <translation>Passwort &amp;gilt für:</translation>
    </message>
    <message>
        <source>Allow the password over an unencrypted connection</source>
        <translation>Passwort auch über eine unverschlüsselte Verbindung senden</translation>
    </message>
    <message>
        <source>Warning: without TLS, anyone on the way to the server can read the password.</source>
        <translation>Warnung: Ohne TLS kann jeder auf dem Weg zum Server das Passwort mitlesen.</translation>
    </message>
    <message>
        <source>%1 holds a password. A password given here is kept in the desktop&apos;s secret store instead, and taken out of that file.</source>
        <translation>%1 enthält ein Passwort. Ein hier eingegebenes Passwort wird stattdessen im Passwortspeicher des Desktops abgelegt und aus dieser Datei entfernt.</translation>
    </message>
    <message>
        <source>Set by %1 in the environment</source>
        <translation>Durch %1 in der Umgebung gesetzt</translation>
    </message>
    <message>
        <source>Server: give the server&apos;s name, e.g. irc.example.net.</source>
        <translation>Server: Geben Sie den Namen des Servers an, z. B. irc.example.net.</translation>
    </message>
    <message>
        <source>Server: &quot;%1&quot; is not a server&apos;s name.</source>
        <translation>Server: „%1“ ist kein Servername.</translation>
    </message>
    <message>
        <source>Port: give a number from 1 to 65535.</source>
        <translation>Port: Geben Sie eine Zahl von 1 bis 65535 an.</translation>
    </message>
    <message>
        <source>Channel: give the channel&apos;s name, e.g. #bingo.</source>
        <translation>Kanal: Geben Sie den Namen des Kanals an, z. B. #bingo.</translation>
    </message>
    <message>
        <source>Channel: &quot;%1&quot; may not hold blanks, commas or control characters.</source>
        <translation>Kanal: „%1“ darf keine Leerzeichen, Kommas oder Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Nick: give the name to use in the chat.</source>
        <translation>Nick: Geben Sie den Namen an, unter dem Sie im Chat auftreten.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; must start with a letter or one of [ ] \ ` ^ _ { | }.</source>
        <translation>%1: „%2“ muss mit einem Buchstaben oder einem von [ ] \ ` ^ _ { | } beginnen.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; may hold only letters, digits and [ ] \ ` ^ _ { | } -.</source>
        <translation>%1: „%2“ darf nur Buchstaben, Ziffern und [ ] \ ` ^ _ { | } - enthalten.</translation>
    </message>
    <message>
        <source>Password: may not hold a line break or control character.</source>
        <translation>Passwort: darf keinen Zeilenumbruch und kein Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>The chat room&apos;s settings cannot be saved yet.</source>
        <translation>Die Einstellungen des Chat-Raums können so noch nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The chat room&apos;s settings could not be saved: %1</source>
        <translation>Die Einstellungen des Chat-Raums konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The password could not be kept in the secret store: %1</source>
        <translation>Das Passwort konnte nicht im Passwortspeicher abgelegt werden: %1</translation>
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
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>This chat room has no channel to write in</source>
        <translation>Dieser Chatraum hat keinen Kanal zum Schreiben</translation>
    </message>
    <message>
        <source>The demo room has no channel to write in</source>
        <translation>Der Demoraum hat keinen Kanal zum Schreiben</translation>
    </message>
    <message>
        <source>A chat file has no channel to write in</source>
        <translation>Eine Chatdatei hat keinen Kanal zum Schreiben</translation>
    </message>
    <message>
        <source>Not in a channel</source>
        <translation>In keinem Kanal</translation>
    </message>
    <message>
        <source>Message to %1</source>
        <translation>Nachricht an %1</translation>
    </message>
    <message>
        <source>private from </source>
        <translation>privat von </translation>
    </message>
    <message>
        <source>private to </source>
        <translation>privat an </translation>
    </message>
    <message>
        <source>%1 is not a command here; /me and /msg are. Start a line with // to say it with one slash.</source>
        <translation>%1 ist hier kein Befehl; /me und /msg sind es. Eine Zeile, die mit // beginnt, wird mit einem Schrägstrich gesagt.</translation>
    </message>
    <message>
        <source>%1 needs more: /me text, /msg nick text</source>
        <translation>%1 braucht mehr: /me Text, /msg Nick Text</translation>
    </message>
    <message>
        <source>Not sent: the chat room has no channel now.</source>
        <translation>Nicht gesendet: Der Chatraum hat gerade keinen Kanal.</translation>
    </message>
    <message>
        <source>Not sent: the chat room did not take the message.</source>
        <translation>Nicht gesendet: Der Chatraum hat die Nachricht nicht angenommen.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Plays bingo beside your chat client: reads the host&apos;s calls from the chat, marks your card and claims your wins.</source>
        <translation>Spielt Bingo neben Ihrem Chatprogramm: liest die gezogenen Zahlen des Hosts aus dem Chat, streicht Ihre Karte ab und meldet Ihre Gewinne.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos;.</source>
        <translation>Mehr mit „%1 --help“.</translation>
    </message>
</context>
<context>
    <name>EditorWindowBase</name>
    <message>
        <source>&amp;Add Game</source>
        <translation>Spiel &amp;hinzufügen</translation>
    </message>
    <message>
        <source>C&amp;hange Game</source>
        <translation>Spiel än&amp;dern</translation>
    </message>
    <message>
        <source>&amp;Clear Game</source>
        <translation>Spiel &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>field %1 is damaged: a double quote is not closed on its line, or text follows the closing quote</source>
        <translation>Feld %1 ist beschädigt: ein doppeltes Anführungszeichen wird in seiner Zeile nicht geschlossen, oder nach dem schließenden folgt noch Text</translation>
    </message>
    <message>
        <source>it holds only %1 of the 25 cell values</source>
        <translation>sie enthält nur %1 der 25 Feldwerte</translation>
    </message>
</context>
<context>
    <name>FieldText</name>
    <message>
        <source>&quot;%1&quot; holds a comma, which ends a field</source>
        <translation>„%1“ enthält ein Komma, das ein Feld beendet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a double quote, which the files cannot carry</source>
        <translation>„%1“ enthält ein doppeltes Anführungszeichen, das die Dateien nicht aufnehmen können</translation>
    </message>
    <message>
        <source>the text holds a line break</source>
        <translation>der Text enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>&quot;%1&quot; begins or ends with a blank, which a field drops</source>
        <translation>„%1“ beginnt oder endet mit einem Leerzeichen, das ein Feld verliert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds characters the files cannot store</source>
        <translation>„%1“ enthält Zeichen, die die Dateien nicht speichern können</translation>
    </message>
</context>
<context>
    <name>GameEditor</name>
    <message>
        <source>Name of Game</source>
        <translation>Name des Spiels</translation>
    </message>
    <message>
        <source>Please put the name to add BingoGame!</source>
        <translation>Bitte geben Sie einen Namen ein, um das Bingo-Spiel hinzuzufügen!</translation>
    </message>
    <message>
        <source>Please put the name to add JackpotGame!</source>
        <translation>Bitte geben Sie einen Namen ein, um das JackPot-Spiel hinzuzufügen!</translation>
    </message>
</context>
<context>
    <name>GameSelector</name>
    <message>
        <source>&lt;Select One&gt;</source>
        <translation>&lt;Bitte wählen&gt;</translation>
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
        <translation>Die Spiele konnten nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <source>The game name &quot;%1&quot; holds a line break, which the game store cannot keep.</source>
        <translation>Der Spielname „%1“ enthält einen Zeilenumbruch, den die Spieldatei nicht aufnehmen kann.</translation>
    </message>
    <message>
        <source>The game name &quot;%1&quot; holds characters the game store cannot keep.</source>
        <translation>Der Spielname „%1“ enthält Zeichen, die die Spieldatei nicht aufnehmen kann.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>&lt;h3&gt;How to Play&lt;/h3&gt;&lt;p&gt;Quorvane reads the chat room where a host runs bingo. Type the host&apos;s name in &lt;b&gt;Host&lt;/b&gt; or press &lt;b&gt;Get Host&lt;/b&gt;, pick the games in &lt;b&gt;Bingo Game&lt;/b&gt; and &lt;b&gt;JackPot Game&lt;/b&gt;, then press &lt;b&gt;Auto Off&lt;/b&gt; to let Quorvane follow the calls (it reads &lt;b&gt;Auto On&lt;/b&gt; while it does). &lt;b&gt;Get Numbers&lt;/b&gt; (F5) reads the calls once.&lt;/p&gt;&lt;h4&gt;The colours&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Red&lt;/b&gt;, bold and ringed: a marked number (the centre free space is always marked).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Green&lt;/b&gt;: the cells of the chosen game&apos;s pattern.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Light blue&lt;/b&gt;: a completed line; each of its five cells keeps its red and gets a light blue border.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Yellow&lt;/b&gt;: a cell you may mark by clicking it.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Your own card&lt;/h4&gt;&lt;p&gt;Right-click a cell (or press the menu key on it) to choose its number by hand; start with the B column. Click a cell (or press Space) to mark or unmark it. The arrow keys move between cells.&lt;/p&gt;&lt;h4&gt;The buttons&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Register Card&lt;/b&gt; sends your card&apos;s numbers to the host, who can then check your claims; the card can no longer be changed until it is cleared.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bingo&lt;/b&gt; and &lt;b&gt;JackPot&lt;/b&gt; claim a win by hand, in case the automatic claim did not go out.&lt;/li&gt;&lt;li&gt;&lt;b&gt;JackPot Off&lt;/b&gt; stops playing for the JackPot.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Settings &amp;rarr; Recover&lt;/b&gt; brings back the card, its marks and the calls as they were last saved, for example after a restart.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A claim or registration that does not reach the host is told on the status line at the bottom of the window, with the reason. Nothing then looks sent: the game stays chosen, auto mode stays on, and the automatic claim is tried again at the next check.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;So wird gespielt&lt;/h3&gt;&lt;p&gt;Quorvane liest den Chatraum, in dem ein Host Bingo veranstaltet. Geben Sie den Namen des Hosts unter &lt;b&gt;Host&lt;/b&gt; ein oder drücken Sie &lt;b&gt;Host finden&lt;/b&gt;, wählen Sie die Spiele unter &lt;b&gt;Bingo-Spiel&lt;/b&gt; und &lt;b&gt;JackPot-Spiel&lt;/b&gt; und drücken Sie dann &lt;b&gt;Auto aus&lt;/b&gt;, damit Quorvane den gezogenen Zahlen folgt (solange es das tut, steht dort &lt;b&gt;Auto an&lt;/b&gt;). &lt;b&gt;Zahlen holen&lt;/b&gt; (F5) liest die gezogenen Zahlen einmal.&lt;/p&gt;&lt;h4&gt;Die Farben&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Rot&lt;/b&gt;, fett und umrandet: eine abgestrichene Zahl (das freie Feld in der Mitte ist immer abgestrichen).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Grün&lt;/b&gt;: die Felder des Musters des gewählten Spiels.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Hellblau&lt;/b&gt;: eine volle Reihe; jedes ihrer fünf Felder bleibt rot und bekommt einen hellblauen Rand.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Gelb&lt;/b&gt;: ein Feld, das Sie mit einem Klick abstreichen können.&lt;/li&gt;&lt;/ul&gt;&lt;h4&gt;Ihre eigene Karte&lt;/h4&gt;&lt;p&gt;Klicken Sie mit der rechten Maustaste auf ein Feld (oder drücken Sie darauf die Menütaste), um seine Zahl selbst zu wählen; beginnen Sie mit der Spalte B. Ein Klick auf ein Feld (oder die Leertaste) streicht es ab oder nimmt den Strich zurück. Mit den Pfeiltasten gehen Sie von Feld zu Feld.&lt;/p&gt;&lt;h4&gt;Die Knöpfe&lt;/h4&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Karte anmelden&lt;/b&gt; schickt die Zahlen Ihrer Karte an den Host, der dann Ihre Meldungen prüfen kann; bis sie geleert wird, lässt sich die Karte nicht mehr ändern.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Bingo&lt;/b&gt; und &lt;b&gt;JackPot&lt;/b&gt; melden einen Gewinn von Hand, falls die automatische Meldung nicht hinausging.&lt;/li&gt;&lt;li&gt;&lt;b&gt;JackPot aus&lt;/b&gt; hört auf, um den JackPot zu spielen.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Einstellungen &amp;rarr; Wiederherstellen&lt;/b&gt; holt die Karte, ihre Striche und die gezogenen Zahlen so zurück, wie sie zuletzt gespeichert wurden, zum Beispiel nach einem Neustart.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Erreicht eine Meldung oder Anmeldung den Host nicht, steht das mit dem Grund in der Statuszeile unten im Fenster. Dann sieht nichts gesendet aus: das Spiel bleibt gewählt, der Automodus bleibt an, und die automatische Meldung wird bei der nächsten Prüfung erneut versucht.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>JackPotGameWindow</name>
    <message>
        <source>JackPot Game</source>
        <translation>JackPot-Spiel</translation>
    </message>
    <message>
        <source>&amp;JackPot Game:</source>
        <translation>&amp;JackPot-Spiel:</translation>
    </message>
    <message>
        <source>Bingo Game</source>
        <translation>Bingo-Spiel</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
</context>
<context>
    <name>LinkState</name>
    <message>
        <source>Demo room</source>
        <translation>Demo-Raum</translation>
    </message>
    <message>
        <source>Reading a chat file</source>
        <translation>Liest eine Chat-Datei</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>In %1 as %2</source>
        <translation>In %1 als %2</translation>
    </message>
    <message numerus="yes">
        <source>Connection lost (%1) — trying again in %n s</source>
        <translation>
            <numerusform>Verbindung verloren (%1) — neuer Versuch in %n s</numerusform>
            <numerusform>Verbindung verloren (%1) — neuer Versuch in %n s</numerusform>
        </translation>
    </message>
    <message>
        <source>Certificate not trusted: %1</source>
        <translation>Zertifikat nicht vertrauenswürdig: %1</translation>
    </message>
    <message>
        <source>Stopped: %1</source>
        <translation>Angehalten: %1</translation>
    </message>
    <message>
        <source>Server: %1</source>
        <translation>Server: %1</translation>
    </message>
    <message>
        <source>Channel: %1</source>
        <translation>Kanal: %1</translation>
    </message>
    <message>
        <source>Nick: %1</source>
        <translation>Nick: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Grund: %1</translation>
    </message>
</context>
<context>
    <name>LinkStateItem</name>
    <message>
        <source>Trust this certificate…</source>
        <translation>Diesem Zertifikat vertrauen…</translation>
    </message>
    <message>
        <source>The certificate could not be trusted: %1</source>
        <translation>Dem Zertifikat konnte nicht vertraut werden: %1</translation>
    </message>
    <message>
        <source>The environment variable %1 sets the trusted certificates, so the one saved now counts only once that variable is removed.</source>
        <translation>Die Umgebungsvariable %1 legt die vertrauten Zertifikate fest; das jetzt gespeicherte gilt erst, wenn diese Variable entfernt ist.</translation>
    </message>
    <message>
        <source>The certificate of %1 has changed since you trusted it.

Someone may be listening in on the connection. Trust the new certificate only if the server&apos;s operators told you it would change.</source>
        <translation>Das Zertifikat von %1 hat sich geändert, seit Sie ihm vertraut haben.

Jemand könnte die Verbindung belauschen. Vertrauen Sie dem neuen Zertifikat nur, wenn die Betreiber des Servers die Änderung angekündigt haben.</translation>
    </message>
    <message>
        <source>The system does not trust the certificate of %1.

Trust it only if you know it is the server&apos;s own.</source>
        <translation>Das System vertraut dem Zertifikat von %1 nicht.

Vertrauen Sie ihm nur, wenn Sie wissen, dass es das des Servers ist.</translation>
    </message>
    <message>
        <source>Subject: %1</source>
        <translation>Inhaber: %1</translation>
    </message>
    <message>
        <source>Issuer: %1</source>
        <translation>Aussteller: %1</translation>
    </message>
    <message>
        <source>Valid from %1 until %2</source>
        <translation>Gültig von %1 bis %2</translation>
    </message>
    <message>
        <source>Fingerprint you trusted (SHA-256): %1</source>
        <translation>Fingerabdruck, dem Sie vertraut haben (SHA-256): %1</translation>
    </message>
    <message>
        <source>Fingerprint now (SHA-256): %1</source>
        <translation>Fingerabdruck jetzt (SHA-256): %1</translation>
    </message>
    <message>
        <source>Fingerprint (SHA-256): %1</source>
        <translation>Fingerabdruck (SHA-256): %1</translation>
    </message>
    <message>
        <source>Trust this certificate for %1?</source>
        <translation>Diesem Zertifikat für %1 vertrauen?</translation>
    </message>
    <message>
        <source>Trust this certificate?</source>
        <translation>Diesem Zertifikat vertrauen?</translation>
    </message>
</context>
<context>
    <name>NumberMenus</name>
    <message>
        <source>number 5</source>
        <translation>Zahl 5</translation>
    </message>
    <message>
        <source>Number %1</source>
        <translation>Zahl %1</translation>
    </message>
</context>
<context>
    <name>PatternGrid</name>
    <message>
        <source>Pattern row %1 column %2</source>
        <translation>Muster Zeile %1 Spalte %2</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>RecoveryFiles</name>
    <message>
        <source>The recovery file &quot;%1&quot; is damaged: %2.</source>
        <translation>Die Wiederherstellungsdatei „%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; could not be opened.</source>
        <translation>Die Wiederherstellungsdatei „%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; is larger than %2 kB, so it is not a recovery file this program wrote; it was not read.</source>
        <translation>Die Wiederherstellungsdatei „%1“ ist größer als %2 kB, also keine, die dieses Programm geschrieben hat; sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>The recovery file &quot;%1&quot; does not belong with the other recovery files: their last writing was cut off.</source>
        <translation>Die Wiederherstellungsdatei „%1“ passt nicht zu den anderen Wiederherstellungsdateien: ihr letztes Schreiben wurde abgebrochen.</translation>
    </message>
    <message>
        <source>it does not list the recovery files</source>
        <translation>sie führt die Wiederherstellungsdateien nicht auf</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads as a tag of the file</source>
        <translation>„%1“ liest sich wie eine Kennung der Datei</translation>
    </message>
    <message>
        <source>%1: a number of pool %2 cannot be kept: %3</source>
        <translation>%1: eine Zahl der Spalte %2 kann nicht gespeichert werden: %3</translation>
    </message>
    <message>
        <source>%1: the text of cell %2 cannot be kept: %3</source>
        <translation>%1: der Text von Feld %2 kann nicht gespeichert werden: %3</translation>
    </message>
    <message>
        <source>The recovery files in &quot;%1&quot; hold a text this program does not use: %2.</source>
        <translation>Die Wiederherstellungsdateien in „%1“ enthalten einen Text, den dieses Programm nicht verwendet: %2.</translation>
    </message>
    <message>
        <source>The recovery files were not saved: %1.</source>
        <translation>Die Wiederherstellungsdateien wurden nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The recovery files were not saved: %1</source>
        <translation>Die Wiederherstellungsdateien wurden nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>RecoveryFormat</name>
    <message>
        <source>a double quote after &quot;%1&quot; is not closed</source>
        <translation>ein doppeltes Anführungszeichen nach „%1“ wird nicht geschlossen</translation>
    </message>
    <message>
        <source>its last line is the tag &quot;%1&quot; with no value after it</source>
        <translation>ihre letzte Zeile ist die Kennung „%1“ ohne Wert danach</translation>
    </message>
    <message>
        <source>a double quote is not closed</source>
        <translation>ein doppeltes Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <source>it holds no called count (&quot;%1&quot;)</source>
        <translation>sie enthält keine Anzahl gezogener Zahlen („%1“)</translation>
    </message>
    <message>
        <source>the colour of cell %1, &quot;%2&quot;, is not a whole number</source>
        <translation>die Farbe von Feld %1, „%2“, ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>the colour of cell %1, &quot;%2&quot;, is not one this program paints a cell in</source>
        <translation>die Farbe von Feld %1, „%2“, ist keine, in der dieses Programm ein Feld malt</translation>
    </message>
</context>
<context>
    <name>RecoverySet</name>
    <message>
        <source>&quot;%1&quot; could not be written: %2</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>an earlier writing could not be finished</source>
        <translation>ein früheres Schreiben konnte nicht abgeschlossen werden</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>ein Ordner trägt ihren Namen</translation>
    </message>
    <message>
        <source>it could not be replaced</source>
        <translation>sie konnte nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>SendFailure</name>
    <message>
        <source>The Bingo claim</source>
        <translation>Die Bingo-Meldung</translation>
    </message>
    <message>
        <source>The JackPot claim</source>
        <translation>Die JackPot-Meldung</translation>
    </message>
    <message>
        <source>The card registration</source>
        <translation>Die Anmeldung der Karte</translation>
    </message>
    <message>
        <source>the chat library refused it (status -1)</source>
        <translation>die Chat-Bibliothek hat sie abgelehnt (Status -1)</translation>
    </message>
    <message>
        <source>the chat library stayed busy (it kept answering &quot;%1&quot;)</source>
        <translation>die Chat-Bibliothek blieb beschäftigt (sie antwortete immer wieder „%1“)</translation>
    </message>
    <message>
        <source>the chat link is not running</source>
        <translation>die Chat-Verbindung läuft nicht</translation>
    </message>
    <message>
        <source>It is claimed again at the next check.</source>
        <translation>Sie wird bei der nächsten Prüfung erneut gemeldet.</translation>
    </message>
    <message>
        <source>Press Bingo to try again.</source>
        <translation>Drücken Sie Bingo, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Press JackPot to try again.</source>
        <translation>Drücken Sie JackPot, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Press Register Card to try again.</source>
        <translation>Drücken Sie Karte anmelden, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>(no host)</source>
        <translation>(kein Host)</translation>
    </message>
    <message>
        <source>%1 was NOT sent to %2: %3. %4</source>
        <translation>%1 wurde NICHT an %2 gesendet: %3. %4</translation>
    </message>
    <message>
        <source>the chat library dropped it before it reached the server</source>
        <translation>die Chat-Bibliothek hat sie verworfen, bevor sie den Server erreichte</translation>
    </message>
</context>
<context>
    <name>SendWaiting</name>
    <message>
        <source>Claim waiting to be sent (no connection)</source>
        <translation>Gewinnmeldung wartet auf den Versand (keine Verbindung)</translation>
    </message>
    <message>
        <source>Card registration waiting to be sent (no connection)</source>
        <translation>Kartenanmeldung wartet auf den Versand (keine Verbindung)</translation>
    </message>
    <message>
        <source>Claim waiting to be sent</source>
        <translation>Gewinnmeldung wartet auf den Versand</translation>
    </message>
    <message>
        <source>Card registration waiting to be sent</source>
        <translation>Kartenanmeldung wartet auf den Versand</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>free space</source>
        <translation>Freifeld</translation>
    </message>
    <message>
        <source>%1, empty</source>
        <translation>%1, leer</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>free space</source>
        <translation>Freifeld</translation>
    </message>
    <message>
        <source>Last: %1</source>
        <translation>Zuletzt: %1</translation>
    </message>
    <message>
        <source>%1: count passed, can no longer be won</source>
        <translation>%1: Zahl überschritten, nicht mehr zu gewinnen</translation>
    </message>
    <message>
        <source>%1: complete</source>
        <translation>%1: komplett</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n to go</source>
        <translation>
            <numerusform>%1: noch %n Zahl</numerusform>
            <numerusform>%1: noch %n Zahlen</numerusform>
        </translation>
    </message>
    <message>
        <source> (any numbers)</source>
        <translation> (beliebige Zahlen)</translation>
    </message>
    <message>
        <source>Claim sent to %1: %2</source>
        <translation>Gewinn gemeldet an %1: %2</translation>
    </message>
    <message>
        <source>Card registered with %1</source>
        <translation>Karte bei %1 angemeldet</translation>
    </message>
    <message>
        <source>%1 answers: %2</source>
        <translation>%1 antwortet: %2</translation>
    </message>
    <message>
        <source>%1 announced a game; your host is %2 (Get Host to follow %1)</source>
        <translation>%1 hat ein Spiel angekündigt; Ihr Host ist %2 (Host finden, um %1 zu folgen)</translation>
    </message>
    <message>
        <source>%1 started a new game: your card starts afresh with the same numbers</source>
        <translation>%1 hat ein neues Spiel begonnen: Ihre Karte beginnt neu mit denselben Zahlen</translation>
    </message>
    <message>
        <source>Get Host: the chat library stayed busy (it kept answering &quot;%1&quot;); trying again</source>
        <translation>Host finden: die Chat-Bibliothek blieb beschäftigt (sie antwortete immer wieder „%1“); neuer Versuch folgt</translation>
    </message>
    <message>
        <source>Get Host: no game has been announced in the chat yet</source>
        <translation>Host finden: im Chat wurde noch kein Spiel angekündigt</translation>
    </message>
    <message>
        <source>Get Host: your host is %1</source>
        <translation>Host finden: Ihr Host ist %1</translation>
    </message>
    <message>
        <source>No answer from %1 seen: our message has left the chat</source>
        <translation>Keine Antwort von %1 gesehen: unsere Nachricht ist aus dem Chatverlauf verschwunden</translation>
    </message>
</context>
<context>
    <name>StoreProblem</name>
    <message>
        <source>It could not be copied aside, so the games will not be saved over it.</source>
        <translation>Sie konnte nicht beiseitegelegt werden, daher werden die Spiele nicht über sie gespeichert.</translation>
    </message>
    <message>
        <source>It was copied to &quot;%1&quot;; the next save of the games writes a new store.</source>
        <translation>Sie wurde nach „%1“ kopiert; das nächste Speichern der Spiele schreibt eine neue Spieldatei.</translation>
    </message>
    <message>
        <source>The game store &quot;%1&quot; could not be read (%2). No games are shown from it, and it will not be saved over.</source>
        <translation>Die Spieldatei „%1“ konnte nicht gelesen werden (%2). Aus ihr werden keine Spiele gezeigt, und sie wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>The game store &quot;%1&quot; is larger than any store this program writes (%2), so it was not read. No games are shown from it, and it will not be saved over.</source>
        <translation>Die Spieldatei „%1“ ist größer als jede, die dieses Programm schreibt (%2), und wurde daher nicht gelesen. Aus ihr werden keine Spiele gezeigt, und sie wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>The game store &quot;%1&quot; is damaged: its sections hold different numbers of items (%2), so no game in it can be matched with its pattern. No games are shown from it. %3</source>
        <translation>Die Spieldatei „%1“ ist beschädigt: ihre Abschnitte enthalten unterschiedlich viele Einträge (%2), daher lässt sich kein Spiel darin seinem Muster zuordnen. Aus ihr werden keine Spiele gezeigt. %3</translation>
    </message>
    <message>
        <source>The game store &quot;%1&quot; holds no games the program can read. %2</source>
        <translation>Die Spieldatei „%1“ enthält keine Spiele, die das Programm lesen kann. %2</translation>
    </message>
    <message>
        <source>The game store &quot;%1&quot; holds %2 that could not be read; they are not shown, and saving keeps them in the file as they are.</source>
        <translation>Die Spieldatei „%1“ enthält %2, die nicht gelesen werden konnten; sie werden nicht gezeigt, und beim Speichern bleiben sie unverändert in der Datei.</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>it could not be written to the disk</source>
        <translation>sie konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
</context>
<context>
    <name>UnsentQuitQuestion</name>
    <message>
        <source>A Bingo claim to %1 has not been sent yet. Quit anyway?</source>
        <translation>Eine Bingo-Meldung an %1 ist noch nicht gesendet. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>A JackPot claim to %1 has not been sent yet. Quit anyway?</source>
        <translation>Eine JackPot-Meldung an %1 ist noch nicht gesendet. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>The card registration to %1 has not been sent yet. Quit anyway?</source>
        <translation>Die Anmeldung der Karte bei %1 ist noch nicht gesendet. Trotzdem beenden?</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Wait</source>
        <translation>&amp;Warten</translation>
    </message>
</context>
<context>
    <name>WadapiLibrary</name>
    <message>
        <source>Cannot load the chat library from %1: %2</source>
        <translation>Die Chat-Bibliothek kann nicht aus %1 geladen werden: %2</translation>
    </message>
    <message>
        <source>The chat library %1 has no operation %2</source>
        <translation>Der Chat-Bibliothek %1 fehlt die Funktion %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Failed to initialize DDE layer</source>
        <translation>Die Chat-Schicht (DDE) konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>The chat room could not be opened</source>
        <translation>Der Chatraum konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Error %1: %2: %3</source>
        <translation>Fehler %1: %2: %3</translation>
    </message>
</context>
</TS>
