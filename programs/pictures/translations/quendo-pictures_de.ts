<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>CheckReport</name>
    <message>
        <location filename="../CheckReport.cpp" line="73"/>
        <source>Cartella del gioco</source>
        <translation>Ordner des Spiels</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="76"/>
        <source>Cartella condivisa</source>
        <translation>Gemeinsamer Ordner</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="79"/>
        <source>La tua cartella</source>
        <translation>Ihr Ordner</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="83"/>
        <source>%1: nessuna (HOME non è impostata)</source>
        <translation>%1: keiner (HOME ist nicht gesetzt)</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="86"/>
        <source>%1: %2 (non esiste)</source>
        <translation>%1: %2 (gibt es nicht)</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="87"/>
        <source>%1: %2, %n immagini</source>
        <translation>
            <numerusform>%1: %2, %n Bild</numerusform>
            <numerusform>%1: %2, %n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="98"/>
        <source>fuori dal gioco: %1</source>
        <translation>nicht im Spiel: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="100"/>
        <source>il file è vuoto: il gioco non mostra nessuna immagine</source>
        <translation>die Datei ist leer: das Spiel zeigt kein Bild</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="101"/>
        <source>il gioco non mostra l&apos;immagine: %1</source>
        <translation>das Spiel kann das Bild nicht zeigen: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="107"/>
        <source>errore imprevisto</source>
        <translation>unerwarteter Fehler</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="115"/>
        <source>in gioco</source>
        <translation>im Spiel</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="117"/>
        <source>sostituita da un&apos;immagine con lo stesso nome</source>
        <translation>ersetzt durch ein Bild mit demselben Namen</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="119"/>
        <source>FUORI: %1</source>
        <translation>NICHT IM SPIEL: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="130"/>
        <source>VUOTA: il gioco non mostra nessuna immagine</source>
        <translation>LEER: das Spiel zeigt kein Bild</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="132"/>
        <source>NON SI VEDE: %1</source>
        <translation>NICHT GEZEIGT: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="141"/>
        <source>gioco</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="143"/>
        <source>condivisa</source>
        <translation>gemeinsam</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="145"/>
        <source>tua</source>
        <translation>eigener</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="152"/>
        <source>In tutto: %n parole in gioco</source>
        <translation>
            <numerusform>Insgesamt: %n Wort im Spiel</numerusform>
            <numerusform>Insgesamt: %n Wörter im Spiel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="154"/>
        <source>, %n nomi fuori dal gioco</source>
        <translation>
            <numerusform>, %n Name nicht im Spiel</numerusform>
            <numerusform>, %n Namen nicht im Spiel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="156"/>
        <source>, %n immagini che il gioco non mostra</source>
        <translation>
            <numerusform>, %n Bild, das das Spiel nicht zeigen kann</numerusform>
            <numerusform>, %n Bilder, die das Spiel nicht zeigen kann</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="159"/>
        <source>Nessuna parola da dare: il gioco non può cominciare una partita.</source>
        <translation>Keine Wörter zum Austeilen: das Spiel kann keine Runde beginnen.</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="161"/>
        <source>Rinomina ogni nome fuori dal gioco come prima sillaba, trattino, resto e &quot;.jpg&quot; (come gat-to.jpg).</source>
        <translation>Benennen Sie jeden Namen, der nicht im Spiel ist, so um: erste Silbe, Bindestrich, Rest und &quot;.jpg&quot; (wie gat-to.jpg).</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="191"/>
        <source>  %n parole in gioco</source>
        <translation>
            <numerusform>  %n Wort im Spiel</numerusform>
            <numerusform>  %n Wörter im Spiel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="195"/>
        <source>; %n sostituite da un&apos;immagine con lo stesso nome in una cartella che viene dopo: %1</source>
        <translation>
            <numerusform>; %n ersetzt durch ein Bild mit demselben Namen in einem späteren Ordner: %1</numerusform>
            <numerusform>; %n ersetzt durch Bilder mit demselben Namen in einem späteren Ordner: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="208"/>
        <source>#	cartella	nome	prima sillaba	resto	nel gioco	immagine	messaggio del gioco</source>
        <translation>#	Ordner	Name	erste Silbe	Rest	im Spiel	Bild	Meldung des Spiels</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <location filename="../FailureText.cpp" line="23"/>
        <source>«%1»</source>
        <extracomment>The quotation marks of the language around a word or a name.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="40"/>
        <source>permesso negato</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="43"/>
        <source>il disco è pieno</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="45"/>
        <source>il disco si può solo leggere</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="47"/>
        <source>il file o la cartella non esiste</source>
        <translation>die Datei oder der Ordner existiert nicht</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="49"/>
        <source>una parte del percorso non è una cartella</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="51"/>
        <source>c&apos;è già un file con questo nome</source>
        <translation>eine Datei mit diesem Namen gibt es schon</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="53"/>
        <source>è una cartella</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="55"/>
        <source>il nome è troppo lungo</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="57"/>
        <source>il file è troppo grande</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="72"/>
        <source>%1 esiste già</source>
        <translation>%1 gibt es schon</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="76"/>
        <source>%1 è una cartella, non un file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="77"/>
        <source>il file %1 non si apre: %2</source>
        <translation>die Datei %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="79"/>
        <source>non riesco a creare la cartella %1: %2</source>
        <translation>der Ordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="81"/>
        <source>non riesco a scrivere %1: %2</source>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="83"/>
        <source>non riesco a togliere %1: %2</source>
        <translation>%1 lässt sich nicht entfernen: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="85"/>
        <source>la foto %1 non esiste</source>
        <translation>das Foto %1 gibt es nicht</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="87"/>
        <source>%1 non è un file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="89"/>
        <source>la foto %1 è troppo grande: %2 × %3 pixel, più di 64 megapixel</source>
        <translation>das Foto %1 ist zu groß: %2 × %3 Pixel, mehr als 64 Megapixel</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="92"/>
        <source>%1 non è una foto in un formato che conosco (JPEG, PNG, BMP, GIF, WebP...)</source>
        <translation>%1 ist kein Foto in einem bekannten Format (JPEG, PNG, BMP, GIF, WebP...)</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="94"/>
        <source>la foto %1 è rovinata e non si legge</source>
        <translation>das Foto %1 ist beschädigt und lässt sich nicht lesen</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="96"/>
        <source>la foto %1 non si legge</source>
        <translation>das Foto %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="98"/>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>das Bild ist zu groß: %1 × %2 Pixel, mehr als 64 Megapixel</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="100"/>
        <source>non è un file JPEG</source>
        <translation>es ist keine JPEG-Datei</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="102"/>
        <source>il file JPEG è incompleto</source>
        <translation>die JPEG-Datei ist unvollständig</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="104"/>
        <source>il gioco non sa mostrare i colori di questo JPEG (CMYK)</source>
        <translation>das Spiel kann die Farben dieses JPEG nicht zeigen (CMYK)</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="106"/>
        <source>il file JPEG è rovinato</source>
        <translation>die JPEG-Datei ist beschädigt</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="108"/>
        <source>manca il trattino tra la prima sillaba e il resto</source>
        <translation>zwischen der ersten Silbe und dem Rest fehlt der Bindestrich</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="110"/>
        <source>dopo il trattino c&apos;è di nuovo «.jpg»: il resto si ferma lì</source>
        <translation>nach dem Bindestrich steht noch einmal „.jpg“: dort endet der Rest</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="112"/>
        <source>prima sillaba, trattino e resto non scrivono la parola %1</source>
        <translation>erste Silbe, Bindestrich und Rest ergeben nicht das Wort %1</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="121"/>
        <source>la parola %1 è troppo lunga per il nome di un file</source>
        <translation>das Wort %1 ist zu lang für einen Dateinamen</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="123"/>
        <source>con il nome %1 il gioco non potrebbe completare la riga</source>
        <translation>mit dem Namen %1 könnte das Spiel die Zeile nicht vervollständigen</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="128"/>
        <source>la parola %1 c&apos;è già, divisa in un altro modo: %2</source>
        <translation>das Wort %1 gibt es schon, anders getrennt: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="133"/>
        <source>mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen della lingua</source>
        <translation>die Regeln für die Silben dieser Sprache fehlen (%1): installieren Sie das hyphen-Paket der Sprache</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="147"/>
        <source>errore imprevisto: %1</source>
        <translation>unerwarteter Fehler: %1</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="156"/>
        <source>manca la parola</source>
        <translation>das Wort fehlt</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="159"/>
        <source>%1 non ha nessuna lettera</source>
        <translation>%1 hat keinen Buchstaben</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="162"/>
        <source>%1 contiene %2, che non è una lettera</source>
        <translation>%1 enthält %2, und das ist kein Buchstabe</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="165"/>
        <source>%1 comincia o finisce con un trattino</source>
        <translation>%1 beginnt oder endet mit einem Bindestrich</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="166"/>
        <source>%1 comincia o finisce con uno spazio</source>
        <translation>%1 beginnt oder endet mit einem Leerzeichen</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="169"/>
        <source>%1 ha due spazi o trattini di seguito</source>
        <translation>%1 hat zwei Leerzeichen oder Bindestriche hintereinander</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="174"/>
        <source>%1. Una parola è fatta di lettere, apostrofi e singoli spazi o trattini tra le lettere.</source>
        <translation>%1. Ein Wort besteht aus Buchstaben, Apostrophen und einzelnen Leerzeichen oder Bindestrichen zwischen Buchstaben.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../quendo-pictures.cpp" line="83"/>
        <source>%1 non è la cartella del programma e non è una cartella &quot;%2&quot;</source>
        <translation>%1 ist weder der Programmordner noch ein Ordner &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="101"/>
        <source>non trovo la tua cartella perché HOME non è impostata: scrivi --folder CARTELLA</source>
        <translation>Ihr Ordner ist nicht zu finden, weil HOME nicht gesetzt ist: geben Sie --folder ORDNER an</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="114"/>
        <source>Aggiunta %1</source>
        <translation>Hinzugefügt: %1</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="116"/>
        <source>Tolta %1: era la stessa parola divisa in un altro modo</source>
        <translation>Entfernt: %1 (dasselbe Wort, anders getrennt)</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="120"/>
        <source>Prende il posto dell&apos;immagine del gioco per questa parola.</source>
        <translation>Es tritt an die Stelle des Spielbilds für dieses Wort.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="122"/>
        <source>%1. Con --replace la nuova immagine la sostituisce.</source>
        <translation>%1. Mit --replace ersetzt das neue Bild es.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="125"/>
        <source>immagine non aggiunta: %1.</source>
        <translation>Bild nicht hinzugefügt: %1.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="136"/>
        <source>%1 è vuoto: il gioco non mostra nessuna immagine</source>
        <translation>%1 ist leer: das Spiel zeigt kein Bild</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="146"/>
        <source>non riesco a scrivere %1</source>
        <translation>%1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="150"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>PicturesCommandLine</name>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="52"/>
        <source>%1. Per l&apos;aiuto: quendo-pictures --help</source>
        <translation>%1. Hilfe: quendo-pictures --help</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="60"/>
        <source>manca il comando: check, add o bmp</source>
        <translation>der Befehl fehlt: check, add oder bmp</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="71"/>
        <source>comando sconosciuto %1: i comandi sono check, add e bmp</source>
        <translation>unbekannter Befehl %1: die Befehle sind check, add und bmp</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="77"/>
        <source>opzione sconosciuta %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="83"/>
        <source>il comando %1 non ha l&apos;opzione %2</source>
        <translation>der Befehl %1 hat keine Option %2</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="88"/>
        <location filename="../PicturesCommandLine.cpp" line="99"/>
        <location filename="../PicturesCommandLine.cpp" line="103"/>
        <source>l&apos;opzione %1 è scritta due volte</source>
        <translation>die Option %1 steht zweimal da</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="93"/>
        <source>dopo --folder manca la cartella</source>
        <translation>nach --folder fehlt der Ordner</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="94"/>
        <source>dopo --language manca la lingua: %1</source>
        <translation>nach --language fehlt die Sprache: %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="106"/>
        <source>lingua sconosciuta %1: le lingue sono %2</source>
        <translation>unbekannte Sprache %1: die Sprachen sind %2</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="115"/>
        <source>check vuole al più una cartella: %1 è di troppo</source>
        <translation>check nimmt höchstens einen Ordner: %1 ist zu viel</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="119"/>
        <source>add vuole una foto e una parola</source>
        <translation>add braucht ein Foto und ein Wort</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="121"/>
        <source>manca la parola dopo la foto %1</source>
        <translation>nach dem Foto %1 fehlt das Wort</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="123"/>
        <source>add vuole una foto e una parola: %1 è di troppo (una parola con spazi va tra virgolette)</source>
        <translation>add braucht ein Foto und ein Wort: %1 ist zu viel (ein Wort mit Leerzeichen gehört in Anführungszeichen)</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="129"/>
        <source>bmp vuole un file JPEG e il file BMP da scrivere</source>
        <translation>bmp braucht eine JPEG-Datei und die BMP-Datei, die es schreiben soll</translation>
    </message>
</context>
<context>
    <name>PicturesHelp</name>
    <message>
        <location filename="../PicturesHelp.cpp" line="41"/>
        <source>uso: quendo-pictures check [CARTELLA] [--all] [--folder PERSONALE] [--language CODICE]
     quendo-pictures add FOTO PAROLA [--replace] [--folder PERSONALE] [--language CODICE]
     quendo-pictures bmp FILE USCITA
     quendo-pictures --help</source>
        <translation>Aufruf: quendo-pictures check [ORDNER] [--all] [--folder EIGENER] [--language CODE]
        quendo-pictures add FOTO WORT [--replace] [--folder EIGENER] [--language CODE]
        quendo-pictures bmp DATEI AUSGABE
        quendo-pictures --help</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="46"/>
        <source>Quendo prende le parole da due cartelle di immagini: &quot;immagini&quot; nella cartella del programma, poi la tua, $XDG_DATA_HOME/quendo/immagini (di solito ~/.local/share/quendo/immagini). Una tua immagine prende il posto di quella del gioco con lo stesso nome.</source>
        <translation>Quendo nimmt seine Wörter aus zwei Bildordnern: &quot;immagini&quot; im Programmordner, dann Ihrem eigenen, $XDG_DATA_HOME/quendo/immagini (meist ~/.local/share/quendo/immagini). Ein eigenes Bild tritt an die Stelle des Spielbilds mit demselben Namen.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="49"/>
        <source>--language CODICE sceglie le parole di una lingua: it (italiano, se non scrivi nulla), en (inglese), fr (francese), de (tedesco) o es (spagnolo). Le parole italiane stanno in &quot;immagini&quot;, le altre in &quot;immagini-en&quot;, &quot;immagini-fr&quot;, &quot;immagini-de&quot; e &quot;immagini-es&quot;, accanto.</source>
        <translation>--language CODE wählt die Wörter einer Sprache: it (Italienisch, wenn Sie nichts angeben), en (Englisch), fr (Französisch), de (Deutsch) oder es (Spanisch). Italienische Wörter liegen in &quot;immagini&quot;, die anderen daneben in &quot;immagini-en&quot;, &quot;immagini-fr&quot;, &quot;immagini-de&quot; und &quot;immagini-es&quot;.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="52"/>
        <source>check [CARTELLA]
    Controlla le cartelle come le legge il gioco e le riassume una per una: prima i nomi da sistemare, in ordine alfabetico, con il motivo; poi quante parole sono in gioco. CARTELLA è la cartella del programma (quella che contiene &quot;immagini&quot;) o &quot;immagini&quot; stessa; senza, quella di questo programma. --folder PERSONALE controlla quella cartella al posto della tua.
    --all mostra la tabella completa: ogni nome nell&apos;ordine del gioco, con la cartella, la prima sillaba, il resto, se è in gioco, la misura dell&apos;immagine e il messaggio del gioco quando non la mostra.
    Esce con 0 se ogni nome è in gioco e ogni immagine si vede, con 1 se no.</source>
        <translation>check [ORDNER]
    Prüft die Ordner so, wie das Spiel sie liest, und fasst jeden zusammen: zuerst die Namen, die zu korrigieren sind, alphabetisch, mit dem Grund; dann, wie viele Wörter im Spiel sind. ORDNER ist der Programmordner (der &quot;immagini&quot; enthält) oder &quot;immagini&quot; selbst; ohne ihn der Ordner dieses Programms. --folder EIGENER prüft diesen Ordner statt Ihres eigenen.
    --all zeigt die ganze Tabelle: jeden Namen in der Reihenfolge des Spiels, mit Ordner, erster Silbe, Rest, ob er im Spiel ist, der Größe des Bildes und der Meldung des Spiels, wenn es das Bild nicht zeigen kann.
    Rückgabewert 0, wenn jeder Name im Spiel ist und jedes Bild gezeigt wird, sonst 1.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="61"/>
        <source>add FOTO PAROLA
    Fa l&apos;immagine di una parola da una foto o un disegno (JPEG, PNG, BMP, GIF, WebP..., fino a 64 megapixel): dritta, su un quadrato bianco di 400 x 400. La mette nella tua cartella, o in --folder PERSONALE. Il nome è la parola in minuscolo, divisa dopo la prima sillaba: &quot;gatto&quot; dà gat-to.jpg, &quot;tre&quot; dà tre-.jpg. Per scegliere tu la divisione scrivi il trattino: &quot;pa-ura&quot;.
    Una parola è fatta di lettere (di ogni alfabeto), apostrofi e singoli spazi o trattini tra le lettere; una parola con spazi va tra virgolette. Un &quot;.jpg&quot; scritto dopo la parola viene tolto.
    Senza scrivere nulla, rifiuta una foto che non si legge, una parola che non va e una parola che c&apos;è già, anche divisa in un altro modo (pau-ra.jpg quando scrivi &quot;pa-ura&quot;): con --replace la nuova immagine la sostituisce. Il gioco vede la parola nuova al prossimo avvio.
    Esce con 0 se l&apos;immagine è aggiunta, con 1 se no.</source>
        <translation>add FOTO WORT
    Macht aus einem Foto oder einer Zeichnung (JPEG, PNG, BMP, GIF, WebP..., bis 64 Megapixel) das Bild eines Wortes: aufrecht, auf einem weißen Quadrat von 400 x 400. Es kommt in Ihren Ordner oder in --folder EIGENER. Sein Name ist das Wort in Kleinbuchstaben, getrennt nach der ersten Silbe: &quot;gatto&quot; ergibt gat-to.jpg, &quot;tre&quot; ergibt tre-.jpg. Um die Trennung selbst zu wählen, schreiben Sie den Bindestrich: &quot;pa-ura&quot;.
    Ein Wort besteht aus Buchstaben (jedes Alphabets), Apostrophen und einzelnen Leerzeichen oder Bindestrichen zwischen Buchstaben; ein Wort mit Leerzeichen gehört in Anführungszeichen. Ein &quot;.jpg&quot; nach dem Wort fällt weg.
    Ohne etwas zu schreiben, lehnt es ein Foto ab, das sich nicht lesen lässt, ein Wort, das nicht passt, und ein Wort, das es schon gibt, auch anders getrennt (pau-ra.jpg, wenn Sie &quot;pa-ura&quot; schreiben); mit --replace ersetzt das neue Bild es. Das Spiel sieht das neue Wort beim nächsten Start.
    Rückgabewert 0, wenn das Bild hinzugefügt wurde, sonst 1.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="72"/>
        <source>bmp FILE USCITA
    Scrive in USCITA il BMP che il gioco fa dal file JPEG FILE per mostrarlo (256 colori, quantizzazione in due passate, dithering Floyd-Steinberg, IDCT intera precisa).
    Esce con 0 se riesce, con 1 se FILE non si legge.</source>
        <translation>bmp DATEI AUSGABE
    Schreibt nach AUSGABE das BMP, das das Spiel aus der JPEG-Datei DATEI macht, um sie zu zeigen (256 Farben, Quantisierung in zwei Durchgängen, Floyd-Steinberg-Dithering, genaue ganzzahlige IDCT).
    Rückgabewert 0 bei Erfolg, 1, wenn sich DATEI nicht lesen lässt.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="76"/>
        <source>Esce con 2 se la riga di comando è sbagliata.</source>
        <translation>Rückgabewert 2 bei einer falschen Befehlszeile.</translation>
    </message>
</context>
</TS>
