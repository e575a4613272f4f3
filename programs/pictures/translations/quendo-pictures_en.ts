<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>CheckReport</name>
    <message>
        <location filename="../CheckReport.cpp" line="73"/>
        <source>Cartella del gioco</source>
        <translation>Game folder</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="76"/>
        <source>Cartella condivisa</source>
        <translation>Shared folder</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="79"/>
        <source>La tua cartella</source>
        <translation>Your folder</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="83"/>
        <source>%1: nessuna (HOME non è impostata)</source>
        <translation>%1: none (HOME is not set)</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="86"/>
        <source>%1: %2 (non esiste)</source>
        <translation>%1: %2 (does not exist)</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="87"/>
        <source>%1: %2, %n immagini</source>
        <translation>
            <numerusform>%1: %2, %n picture</numerusform>
            <numerusform>%1: %2, %n pictures</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="98"/>
        <source>fuori dal gioco: %1</source>
        <translation>left out of the game: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="100"/>
        <source>il file è vuoto: il gioco non mostra nessuna immagine</source>
        <translation>the file is empty: the game shows no picture</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="101"/>
        <source>il gioco non mostra l&apos;immagine: %1</source>
        <translation>the game cannot show the picture: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="107"/>
        <source>errore imprevisto</source>
        <translation>unexpected error</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="115"/>
        <source>in gioco</source>
        <translation>in the game</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="117"/>
        <source>sostituita da un&apos;immagine con lo stesso nome</source>
        <translation>replaced by a picture of the same name</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="119"/>
        <source>FUORI: %1</source>
        <translation>LEFT OUT: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="130"/>
        <source>VUOTA: il gioco non mostra nessuna immagine</source>
        <translation>EMPTY: the game shows no picture</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="132"/>
        <source>NON SI VEDE: %1</source>
        <translation>NOT SHOWN: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="141"/>
        <source>gioco</source>
        <translation>game</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="143"/>
        <source>condivisa</source>
        <translation>shared</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="145"/>
        <source>tua</source>
        <translation>yours</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="152"/>
        <source>In tutto: %n parole in gioco</source>
        <translation>
            <numerusform>In all: %n word in the game</numerusform>
            <numerusform>In all: %n words in the game</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="154"/>
        <source>, %n nomi fuori dal gioco</source>
        <translation>
            <numerusform>, %n name left out</numerusform>
            <numerusform>, %n names left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="156"/>
        <source>, %n immagini che il gioco non mostra</source>
        <translation>
            <numerusform>, %n picture the game cannot show</numerusform>
            <numerusform>, %n pictures the game cannot show</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="159"/>
        <source>Nessuna parola da dare: il gioco non può cominciare una partita.</source>
        <translation>No words to deal: the game cannot start a round.</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="161"/>
        <source>Rinomina ogni nome fuori dal gioco come prima sillaba, trattino, resto e &quot;.jpg&quot; (come gat-to.jpg).</source>
        <translation>Rename each name left out as first syllable, hyphen, rest and &quot;.jpg&quot; (like gat-to.jpg).</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="191"/>
        <source>  %n parole in gioco</source>
        <translation>
            <numerusform>  %n word in the game</numerusform>
            <numerusform>  %n words in the game</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="195"/>
        <source>; %n sostituite da un&apos;immagine con lo stesso nome in una cartella che viene dopo: %1</source>
        <translation>
            <numerusform>; %n replaced by a picture of the same name in a later folder: %1</numerusform>
            <numerusform>; %n replaced by pictures of the same name in a later folder: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="208"/>
        <source>#	cartella	nome	prima sillaba	resto	nel gioco	immagine	messaggio del gioco</source>
        <translation>#	folder	name	first syllable	rest	in the game	picture	game message</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <location filename="../FailureText.cpp" line="23"/>
        <source>«%1»</source>
        <extracomment>The quotation marks of the language around a word or a name.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="40"/>
        <source>permesso negato</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="43"/>
        <source>il disco è pieno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="45"/>
        <source>il disco si può solo leggere</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="47"/>
        <source>il file o la cartella non esiste</source>
        <translation>the file or folder does not exist</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="49"/>
        <source>una parte del percorso non è una cartella</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="51"/>
        <source>c&apos;è già un file con questo nome</source>
        <translation>a file of this name exists already</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="53"/>
        <source>è una cartella</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="55"/>
        <source>il nome è troppo lungo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="57"/>
        <source>il file è troppo grande</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="72"/>
        <source>%1 esiste già</source>
        <translation>%1 exists already</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="76"/>
        <source>%1 è una cartella, non un file</source>
        <translation>%1 is a folder, not a file</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="77"/>
        <source>il file %1 non si apre: %2</source>
        <translation>the file %1 cannot be opened: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="79"/>
        <source>non riesco a creare la cartella %1: %2</source>
        <translation>cannot create the folder %1: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="81"/>
        <source>non riesco a scrivere %1: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="83"/>
        <source>non riesco a togliere %1: %2</source>
        <translation>cannot remove %1: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="85"/>
        <source>la foto %1 non esiste</source>
        <translation>the photo %1 does not exist</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="87"/>
        <source>%1 non è un file</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="89"/>
        <source>la foto %1 è troppo grande: %2 × %3 pixel, più di 64 megapixel</source>
        <translation>the photo %1 is too large: %2 × %3 pixels, more than 64 megapixels</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="92"/>
        <source>%1 non è una foto in un formato che conosco (JPEG, PNG, BMP, GIF, WebP...)</source>
        <translation>%1 is not a photo in a format I know (JPEG, PNG, BMP, GIF, WebP...)</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="94"/>
        <source>la foto %1 è rovinata e non si legge</source>
        <translation>the photo %1 is damaged and cannot be read</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="96"/>
        <source>la foto %1 non si legge</source>
        <translation>the photo %1 cannot be read</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="98"/>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>the picture is too large: %1 × %2 pixels, more than 64 megapixels</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="100"/>
        <source>non è un file JPEG</source>
        <translation>it is not a JPEG file</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="102"/>
        <source>il file JPEG è incompleto</source>
        <translation>the JPEG file is incomplete</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="104"/>
        <source>il gioco non sa mostrare i colori di questo JPEG (CMYK)</source>
        <translation>the game cannot show the colours of this JPEG (CMYK)</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="106"/>
        <source>il file JPEG è rovinato</source>
        <translation>the JPEG file is damaged</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="108"/>
        <source>manca il trattino tra la prima sillaba e il resto</source>
        <translation>no hyphen between the first syllable and the rest</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="110"/>
        <source>dopo il trattino c&apos;è di nuovo «.jpg»: il resto si ferma lì</source>
        <translation>“.jpg” again after the hyphen: the rest stops there</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="112"/>
        <source>prima sillaba, trattino e resto non scrivono la parola %1</source>
        <translation>first syllable, hyphen and rest do not spell the word %1</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="121"/>
        <source>la parola %1 è troppo lunga per il nome di un file</source>
        <translation>the word %1 is too long for a file name</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="123"/>
        <source>con il nome %1 il gioco non potrebbe completare la riga</source>
        <translation>with the name %1 the game could not complete the row</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="128"/>
        <source>la parola %1 c&apos;è già, divisa in un altro modo: %2</source>
        <translation>the word %1 is there already, split another way: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="133"/>
        <source>mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen della lingua</source>
        <translation>the rules that split this language&apos;s syllables are missing (%1): install the language&apos;s hyphen package</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="147"/>
        <source>errore imprevisto: %1</source>
        <translation>unexpected error: %1</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="156"/>
        <source>manca la parola</source>
        <translation>the word is missing</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="159"/>
        <source>%1 non ha nessuna lettera</source>
        <translation>%1 has no letter</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="162"/>
        <source>%1 contiene %2, che non è una lettera</source>
        <translation>%1 holds %2, which is not a letter</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="165"/>
        <source>%1 comincia o finisce con un trattino</source>
        <translation>%1 begins or ends with a hyphen</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="166"/>
        <source>%1 comincia o finisce con uno spazio</source>
        <translation>%1 begins or ends with a space</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="169"/>
        <source>%1 ha due spazi o trattini di seguito</source>
        <translation>%1 has two spaces or hyphens in a row</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="174"/>
        <source>%1. Una parola è fatta di lettere, apostrofi e singoli spazi o trattini tra le lettere.</source>
        <translation>%1. A word is made of letters, apostrophes, and single spaces or hyphens between letters.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../quendo-pictures.cpp" line="83"/>
        <source>%1 non è la cartella del programma e non è una cartella &quot;%2&quot;</source>
        <translation>%1 is neither the program folder nor a folder named &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="101"/>
        <source>non trovo la tua cartella perché HOME non è impostata: scrivi --folder CARTELLA</source>
        <translation>cannot find your folder because HOME is not set: give --folder FOLDER</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="114"/>
        <source>Aggiunta %1</source>
        <translation>Added %1</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="116"/>
        <source>Tolta %1: era la stessa parola divisa in un altro modo</source>
        <translation>Removed %1: it was the same word split another way</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="120"/>
        <source>Prende il posto dell&apos;immagine del gioco per questa parola.</source>
        <translation>It takes the place of the game&apos;s own picture of this word.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="122"/>
        <source>%1. Con --replace la nuova immagine la sostituisce.</source>
        <translation>%1. With --replace the new picture replaces it.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="125"/>
        <source>immagine non aggiunta: %1.</source>
        <translation>picture not added: %1.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="136"/>
        <source>%1 è vuoto: il gioco non mostra nessuna immagine</source>
        <translation>%1 is empty: the game shows no picture</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="146"/>
        <source>non riesco a scrivere %1</source>
        <translation>cannot write %1</translation>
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
        <translation>%1. For help: quendo-pictures --help</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="60"/>
        <source>manca il comando: check, add o bmp</source>
        <translation>no command: give check, add or bmp</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="71"/>
        <source>comando sconosciuto %1: i comandi sono check, add e bmp</source>
        <translation>unknown command %1: the commands are check, add and bmp</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="77"/>
        <source>opzione sconosciuta %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="83"/>
        <source>il comando %1 non ha l&apos;opzione %2</source>
        <translation>the command %1 has no option %2</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="88"/>
        <location filename="../PicturesCommandLine.cpp" line="99"/>
        <location filename="../PicturesCommandLine.cpp" line="103"/>
        <source>l&apos;opzione %1 è scritta due volte</source>
        <translation>the option %1 is given twice</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="93"/>
        <source>dopo --folder manca la cartella</source>
        <translation>no folder after --folder</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="94"/>
        <source>dopo --language manca la lingua: %1</source>
        <translation>no language after --language: give one of %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="106"/>
        <source>lingua sconosciuta %1: le lingue sono %2</source>
        <translation>unknown language %1: give one of %2</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="115"/>
        <source>check vuole al più una cartella: %1 è di troppo</source>
        <translation>check takes one folder at most: %1 is one too many</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="119"/>
        <source>add vuole una foto e una parola</source>
        <translation>add needs a photo and a word</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="121"/>
        <source>manca la parola dopo la foto %1</source>
        <translation>no word after the photo %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="123"/>
        <source>add vuole una foto e una parola: %1 è di troppo (una parola con spazi va tra virgolette)</source>
        <translation>add needs a photo and a word: %1 is one too many (put a word with spaces in quotes)</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="129"/>
        <source>bmp vuole un file JPEG e il file BMP da scrivere</source>
        <translation>bmp needs a JPEG file and the BMP file to write</translation>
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
        <translation>usage: quendo-pictures check [FOLDER] [--all] [--folder PERSONAL] [--language CODE]
       quendo-pictures add PHOTO WORD [--replace] [--folder PERSONAL] [--language CODE]
       quendo-pictures bmp FILE OUT
       quendo-pictures --help</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="46"/>
        <source>Quendo prende le parole da due cartelle di immagini: &quot;immagini&quot; nella cartella del programma, poi la tua, $XDG_DATA_HOME/quendo/immagini (di solito ~/.local/share/quendo/immagini). Una tua immagine prende il posto di quella del gioco con lo stesso nome.</source>
        <translation>Quendo takes its words from two picture folders: &quot;immagini&quot; in the program folder, then yours, $XDG_DATA_HOME/quendo/immagini (usually ~/.local/share/quendo/immagini). A picture of yours takes the place of the game&apos;s picture of the same name.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="49"/>
        <source>--language CODICE sceglie le parole di una lingua: it (italiano, se non scrivi nulla), en (inglese), fr (francese), de (tedesco) o es (spagnolo). Le parole italiane stanno in &quot;immagini&quot;, le altre in &quot;immagini-en&quot;, &quot;immagini-fr&quot;, &quot;immagini-de&quot; e &quot;immagini-es&quot;, accanto.</source>
        <translation>--language CODE chooses the words of one language: it (Italian, when you give none), en (English), fr (French), de (German) or es (Spanish). Italian words are in &quot;immagini&quot;, the others beside it in &quot;immagini-en&quot;, &quot;immagini-fr&quot;, &quot;immagini-de&quot; and &quot;immagini-es&quot;.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="52"/>
        <source>check [CARTELLA]
    Controlla le cartelle come le legge il gioco e le riassume una per una: prima i nomi da sistemare, in ordine alfabetico, con il motivo; poi quante parole sono in gioco. CARTELLA è la cartella del programma (quella che contiene &quot;immagini&quot;) o &quot;immagini&quot; stessa; senza, quella di questo programma. --folder PERSONALE controlla quella cartella al posto della tua.
    --all mostra la tabella completa: ogni nome nell&apos;ordine del gioco, con la cartella, la prima sillaba, il resto, se è in gioco, la misura dell&apos;immagine e il messaggio del gioco quando non la mostra.
    Esce con 0 se ogni nome è in gioco e ogni immagine si vede, con 1 se no.</source>
        <translation>check [FOLDER]
    Checks the folders as the game reads them and sums up each one: first the names to mend, in alphabetical order, with the reason; then how many words are in the game. FOLDER is the program folder (the one that holds &quot;immagini&quot;) or &quot;immagini&quot; itself; without it, the folder of this program. --folder PERSONAL checks that folder in place of yours.
    --all shows the whole table: every name in the game&apos;s order, with its folder, first syllable, rest, whether it is in the game, the size of its picture, and the game&apos;s message when it cannot show it.
    Exit status 0 when every name is in the game and every picture shows, 1 otherwise.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="61"/>
        <source>add FOTO PAROLA
    Fa l&apos;immagine di una parola da una foto o un disegno (JPEG, PNG, BMP, GIF, WebP..., fino a 64 megapixel): dritta, su un quadrato bianco di 400 x 400. La mette nella tua cartella, o in --folder PERSONALE. Il nome è la parola in minuscolo, divisa dopo la prima sillaba: &quot;gatto&quot; dà gat-to.jpg, &quot;tre&quot; dà tre-.jpg. Per scegliere tu la divisione scrivi il trattino: &quot;pa-ura&quot;.
    Una parola è fatta di lettere (di ogni alfabeto), apostrofi e singoli spazi o trattini tra le lettere; una parola con spazi va tra virgolette. Un &quot;.jpg&quot; scritto dopo la parola viene tolto.
    Senza scrivere nulla, rifiuta una foto che non si legge, una parola che non va e una parola che c&apos;è già, anche divisa in un altro modo (pau-ra.jpg quando scrivi &quot;pa-ura&quot;): con --replace la nuova immagine la sostituisce. Il gioco vede la parola nuova al prossimo avvio.
    Esce con 0 se l&apos;immagine è aggiunta, con 1 se no.</source>
        <translation>add PHOTO WORD
    Makes a word&apos;s picture from a photo or a drawing (JPEG, PNG, BMP, GIF, WebP..., up to 64 megapixels): upright, on a white square of 400 x 400. It goes into your folder, or into --folder PERSONAL. Its name is the word in small letters, split after the first syllable: &quot;gatto&quot; gives gat-to.jpg, &quot;tre&quot; gives tre-.jpg. To choose the split yourself, write the hyphen: &quot;pa-ura&quot;.
    A word is made of letters (of any alphabet), apostrophes, and single spaces or hyphens between letters; put a word with spaces in quotes. A &quot;.jpg&quot; written after the word is dropped.
    Writing nothing, it refuses a photo it cannot read, a word that does not fit, and a word that is there already, even split another way (pau-ra.jpg when you write &quot;pa-ura&quot;): with --replace the new picture replaces it. The game sees the new word at its next start.
    Exit status 0 when the picture was added, 1 otherwise.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="72"/>
        <source>bmp FILE USCITA
    Scrive in USCITA il BMP che il gioco fa dal file JPEG FILE per mostrarlo (256 colori, quantizzazione in due passate, dithering Floyd-Steinberg, IDCT intera precisa).
    Esce con 0 se riesce, con 1 se FILE non si legge.</source>
        <translation>bmp FILE OUT
    Writes to OUT the BMP that the game makes of the JPEG file FILE to show it (256 colours, two-pass quantizer, Floyd-Steinberg dithering, accurate integer IDCT).
    Exit status 0 on success, 1 when FILE cannot be read.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="76"/>
        <source>Esce con 2 se la riga di comando è sbagliata.</source>
        <translation>Exit status 2 for a wrong command line.</translation>
    </message>
</context>
</TS>
