<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>CheckReport</name>
    <message>
        <location filename="../CheckReport.cpp" line="73"/>
        <source>Cartella del gioco</source>
        <translation>Carpeta del juego</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="76"/>
        <source>Cartella condivisa</source>
        <translation>Carpeta compartida</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="79"/>
        <source>La tua cartella</source>
        <translation>Tu carpeta</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="83"/>
        <source>%1: nessuna (HOME non è impostata)</source>
        <translation>%1: ninguna (HOME no está definida)</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="86"/>
        <source>%1: %2 (non esiste)</source>
        <translation>%1: %2 (no existe)</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="87"/>
        <source>%1: %2, %n immagini</source>
        <translation>
            <numerusform>%1: %2, %n imagen</numerusform>
            <numerusform>%1: %2, %n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="98"/>
        <source>fuori dal gioco: %1</source>
        <translation>fuera del juego: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="100"/>
        <source>il file è vuoto: il gioco non mostra nessuna immagine</source>
        <translation>el archivo está vacío: el juego no muestra ninguna imagen</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="101"/>
        <source>il gioco non mostra l&apos;immagine: %1</source>
        <translation>el juego no puede mostrar la imagen: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="107"/>
        <source>errore imprevisto</source>
        <translation>error inesperado</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="115"/>
        <source>in gioco</source>
        <translation>en el juego</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="117"/>
        <source>sostituita da un&apos;immagine con lo stesso nome</source>
        <translation>sustituida por una imagen con el mismo nombre</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="119"/>
        <source>FUORI: %1</source>
        <translation>FUERA: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="130"/>
        <source>VUOTA: il gioco non mostra nessuna immagine</source>
        <translation>VACÍA: el juego no muestra ninguna imagen</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="132"/>
        <source>NON SI VEDE: %1</source>
        <translation>NO SE VE: %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="141"/>
        <source>gioco</source>
        <translation>juego</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="143"/>
        <source>condivisa</source>
        <translation>compartida</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="145"/>
        <source>tua</source>
        <translation>tuya</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="152"/>
        <source>In tutto: %n parole in gioco</source>
        <translation>
            <numerusform>En total: %n palabra en el juego</numerusform>
            <numerusform>En total: %n palabras en el juego</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="154"/>
        <source>, %n nomi fuori dal gioco</source>
        <translation>
            <numerusform>, %n nombre fuera del juego</numerusform>
            <numerusform>, %n nombres fuera del juego</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="156"/>
        <source>, %n immagini che il gioco non mostra</source>
        <translation>
            <numerusform>, %n imagen que el juego no puede mostrar</numerusform>
            <numerusform>, %n imágenes que el juego no puede mostrar</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="159"/>
        <source>Nessuna parola da dare: il gioco non può cominciare una partita.</source>
        <translation>No hay palabras para repartir: el juego no puede empezar una partida.</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="161"/>
        <source>Rinomina ogni nome fuori dal gioco come prima sillaba, trattino, resto e &quot;.jpg&quot; (come gat-to.jpg).</source>
        <translation>Cambia cada nombre fuera del juego a primera sílaba, guion, resto y &quot;.jpg&quot; (como gat-to.jpg).</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="191"/>
        <source>  %n parole in gioco</source>
        <translation>
            <numerusform>  %n palabra en el juego</numerusform>
            <numerusform>  %n palabras en el juego</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="195"/>
        <source>; %n sostituite da un&apos;immagine con lo stesso nome in una cartella che viene dopo: %1</source>
        <translation>
            <numerusform>; %n sustituida por una imagen con el mismo nombre en una carpeta posterior: %1</numerusform>
            <numerusform>; %n sustituidas por imágenes con el mismo nombre en una carpeta posterior: %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="208"/>
        <source>#	cartella	nome	prima sillaba	resto	nel gioco	immagine	messaggio del gioco</source>
        <translation>#	carpeta	nombre	primera sílaba	resto	en el juego	imagen	mensaje del juego</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <location filename="../FailureText.cpp" line="23"/>
        <source>«%1»</source>
        <extracomment>The quotation marks of the language around a word or a name.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="40"/>
        <source>permesso negato</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="43"/>
        <source>il disco è pieno</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="45"/>
        <source>il disco si può solo leggere</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="47"/>
        <source>il file o la cartella non esiste</source>
        <translation>el archivo o la carpeta no existe</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="49"/>
        <source>una parte del percorso non è una cartella</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="51"/>
        <source>c&apos;è già un file con questo nome</source>
        <translation>ya hay un archivo con este nombre</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="53"/>
        <source>è una cartella</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="55"/>
        <source>il nome è troppo lungo</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="57"/>
        <source>il file è troppo grande</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="72"/>
        <source>%1 esiste già</source>
        <translation>%1 ya existe</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="76"/>
        <source>%1 è una cartella, non un file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="77"/>
        <source>il file %1 non si apre: %2</source>
        <translation>el archivo %1 no se abre: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="79"/>
        <source>non riesco a creare la cartella %1: %2</source>
        <translation>no puedo crear la carpeta %1: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="81"/>
        <source>non riesco a scrivere %1: %2</source>
        <translation>no puedo escribir %1: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="83"/>
        <source>non riesco a togliere %1: %2</source>
        <translation>no puedo quitar %1: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="85"/>
        <source>la foto %1 non esiste</source>
        <translation>la foto %1 no existe</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="87"/>
        <source>%1 non è un file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="89"/>
        <source>la foto %1 è troppo grande: %2 × %3 pixel, più di 64 megapixel</source>
        <translation>la foto %1 es demasiado grande: %2 × %3 píxeles, más de 64 megapíxeles</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="92"/>
        <source>%1 non è una foto in un formato che conosco (JPEG, PNG, BMP, GIF, WebP...)</source>
        <translation>%1 no es una foto en un formato que conozca (JPEG, PNG, BMP, GIF, WebP...)</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="94"/>
        <source>la foto %1 è rovinata e non si legge</source>
        <translation>la foto %1 está dañada y no se puede leer</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="96"/>
        <source>la foto %1 non si legge</source>
        <translation>la foto %1 no se puede leer</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="98"/>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>la imagen es demasiado grande: %1 × %2 píxeles, más de 64 megapíxeles</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="100"/>
        <source>non è un file JPEG</source>
        <translation>no es un archivo JPEG</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="102"/>
        <source>il file JPEG è incompleto</source>
        <translation>el archivo JPEG está incompleto</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="104"/>
        <source>il gioco non sa mostrare i colori di questo JPEG (CMYK)</source>
        <translation>el juego no sabe mostrar los colores de este JPEG (CMYK)</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="106"/>
        <source>il file JPEG è rovinato</source>
        <translation>el archivo JPEG está dañado</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="108"/>
        <source>manca il trattino tra la prima sillaba e il resto</source>
        <translation>falta el guion entre la primera sílaba y el resto</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="110"/>
        <source>dopo il trattino c&apos;è di nuovo «.jpg»: il resto si ferma lì</source>
        <translation>después del guion vuelve a aparecer «.jpg»: el resto termina ahí</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="112"/>
        <source>prima sillaba, trattino e resto non scrivono la parola %1</source>
        <translation>primera sílaba, guion y resto no escriben la palabra %1</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="121"/>
        <source>la parola %1 è troppo lunga per il nome di un file</source>
        <translation>la palabra %1 es demasiado larga para un nombre de archivo</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="123"/>
        <source>con il nome %1 il gioco non potrebbe completare la riga</source>
        <translation>con el nombre %1 el juego no podría completar la fila</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="128"/>
        <source>la parola %1 c&apos;è già, divisa in un altro modo: %2</source>
        <translation>la palabra %1 ya está, dividida de otra manera: %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="133"/>
        <source>mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen della lingua</source>
        <translation>faltan las reglas para dividir las sílabas de este idioma (%1): instala el paquete hyphen del idioma</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="147"/>
        <source>errore imprevisto: %1</source>
        <translation>error inesperado: %1</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="156"/>
        <source>manca la parola</source>
        <translation>falta la palabra</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="159"/>
        <source>%1 non ha nessuna lettera</source>
        <translation>%1 no tiene ninguna letra</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="162"/>
        <source>%1 contiene %2, che non è una lettera</source>
        <translation>%1 contiene %2, que no es una letra</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="165"/>
        <source>%1 comincia o finisce con un trattino</source>
        <translation>%1 empieza o termina con un guion</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="166"/>
        <source>%1 comincia o finisce con uno spazio</source>
        <translation>%1 empieza o termina con un espacio</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="169"/>
        <source>%1 ha due spazi o trattini di seguito</source>
        <translation>%1 tiene dos espacios o guiones seguidos</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="174"/>
        <source>%1. Una parola è fatta di lettere, apostrofi e singoli spazi o trattini tra le lettere.</source>
        <translation>%1. Una palabra se hace con letras, apóstrofos y espacios o guiones sueltos entre las letras.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../quendo-pictures.cpp" line="83"/>
        <source>%1 non è la cartella del programma e non è una cartella &quot;%2&quot;</source>
        <translation>%1 no es la carpeta del programa ni una carpeta &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="101"/>
        <source>non trovo la tua cartella perché HOME non è impostata: scrivi --folder CARTELLA</source>
        <translation>no encuentro tu carpeta porque HOME no está definida: indica --folder CARPETA</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="114"/>
        <source>Aggiunta %1</source>
        <translation>Añadida %1</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="116"/>
        <source>Tolta %1: era la stessa parola divisa in un altro modo</source>
        <translation>Quitada %1: era la misma palabra dividida de otra manera</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="120"/>
        <source>Prende il posto dell&apos;immagine del gioco per questa parola.</source>
        <translation>Ocupa el lugar de la imagen del juego para esta palabra.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="122"/>
        <source>%1. Con --replace la nuova immagine la sostituisce.</source>
        <translation>%1. Con --replace la imagen nueva la sustituye.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="125"/>
        <source>immagine non aggiunta: %1.</source>
        <translation>imagen no añadida: %1.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="136"/>
        <source>%1 è vuoto: il gioco non mostra nessuna immagine</source>
        <translation>%1 está vacío: el juego no muestra ninguna imagen</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="146"/>
        <source>non riesco a scrivere %1</source>
        <translation>no puedo escribir %1</translation>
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
        <translation>%1. Para la ayuda: quendo-pictures --help</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="60"/>
        <source>manca il comando: check, add o bmp</source>
        <translation>falta el comando: check, add o bmp</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="71"/>
        <source>comando sconosciuto %1: i comandi sono check, add e bmp</source>
        <translation>comando desconocido %1: los comandos son check, add y bmp</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="77"/>
        <source>opzione sconosciuta %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="83"/>
        <source>il comando %1 non ha l&apos;opzione %2</source>
        <translation>el comando %1 no tiene la opción %2</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="88"/>
        <location filename="../PicturesCommandLine.cpp" line="99"/>
        <location filename="../PicturesCommandLine.cpp" line="103"/>
        <source>l&apos;opzione %1 è scritta due volte</source>
        <translation>la opción %1 está escrita dos veces</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="93"/>
        <source>dopo --folder manca la cartella</source>
        <translation>después de --folder falta la carpeta</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="94"/>
        <source>dopo --language manca la lingua: %1</source>
        <translation>después de --language falta el idioma: %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="106"/>
        <source>lingua sconosciuta %1: le lingue sono %2</source>
        <translation>idioma desconocido %1: los idiomas son %2</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="115"/>
        <source>check vuole al più una cartella: %1 è di troppo</source>
        <translation>check acepta como mucho una carpeta: %1 sobra</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="119"/>
        <source>add vuole una foto e una parola</source>
        <translation>add necesita una foto y una palabra</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="121"/>
        <source>manca la parola dopo la foto %1</source>
        <translation>falta la palabra después de la foto %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="123"/>
        <source>add vuole una foto e una parola: %1 è di troppo (una parola con spazi va tra virgolette)</source>
        <translation>add necesita una foto y una palabra: %1 sobra (una palabra con espacios va entre comillas)</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="129"/>
        <source>bmp vuole un file JPEG e il file BMP da scrivere</source>
        <translation>bmp necesita un archivo JPEG y el archivo BMP que va a escribir</translation>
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
        <translation>uso: quendo-pictures check [CARPETA] [--all] [--folder PERSONAL] [--language CÓDIGO]
     quendo-pictures add FOTO PALABRA [--replace] [--folder PERSONAL] [--language CÓDIGO]
     quendo-pictures bmp ARCHIVO SALIDA
     quendo-pictures --help</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="46"/>
        <source>Quendo prende le parole da due cartelle di immagini: &quot;immagini&quot; nella cartella del programma, poi la tua, $XDG_DATA_HOME/quendo/immagini (di solito ~/.local/share/quendo/immagini). Una tua immagine prende il posto di quella del gioco con lo stesso nome.</source>
        <translation>Quendo toma sus palabras de dos carpetas de imágenes: &quot;immagini&quot; en la carpeta del programa y después la tuya, $XDG_DATA_HOME/quendo/immagini (normalmente ~/.local/share/quendo/immagini). Una imagen tuya ocupa el lugar de la imagen del juego con el mismo nombre.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="49"/>
        <source>--language CODICE sceglie le parole di una lingua: it (italiano, se non scrivi nulla), en (inglese), fr (francese), de (tedesco) o es (spagnolo). Le parole italiane stanno in &quot;immagini&quot;, le altre in &quot;immagini-en&quot;, &quot;immagini-fr&quot;, &quot;immagini-de&quot; e &quot;immagini-es&quot;, accanto.</source>
        <translation>--language CÓDIGO elige las palabras de un idioma: it (italiano, si no pones nada), en (inglés), fr (francés), de (alemán) o es (español). Las palabras italianas están en &quot;immagini&quot;; las demás, al lado, en &quot;immagini-en&quot;, &quot;immagini-fr&quot;, &quot;immagini-de&quot; e &quot;immagini-es&quot;.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="52"/>
        <source>check [CARTELLA]
    Controlla le cartelle come le legge il gioco e le riassume una per una: prima i nomi da sistemare, in ordine alfabetico, con il motivo; poi quante parole sono in gioco. CARTELLA è la cartella del programma (quella che contiene &quot;immagini&quot;) o &quot;immagini&quot; stessa; senza, quella di questo programma. --folder PERSONALE controlla quella cartella al posto della tua.
    --all mostra la tabella completa: ogni nome nell&apos;ordine del gioco, con la cartella, la prima sillaba, il resto, se è in gioco, la misura dell&apos;immagine e il messaggio del gioco quando non la mostra.
    Esce con 0 se ogni nome è in gioco e ogni immagine si vede, con 1 se no.</source>
        <translation>check [CARPETA]
    Revisa las carpetas como las lee el juego y resume cada una: primero los nombres que hay que arreglar, en orden alfabético, con el motivo; después cuántas palabras están en el juego. CARPETA es la carpeta del programa (la que contiene &quot;immagini&quot;) o &quot;immagini&quot; misma; sin ella, la de este programa. --folder PERSONAL revisa esa carpeta en lugar de la tuya.
    --all muestra la tabla completa: cada nombre en el orden del juego, con la carpeta, la primera sílaba, el resto, si está en el juego, el tamaño de la imagen y el mensaje del juego cuando no puede mostrarla.
    Sale con 0 si cada nombre está en el juego y cada imagen se ve, con 1 si no.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="61"/>
        <source>add FOTO PAROLA
    Fa l&apos;immagine di una parola da una foto o un disegno (JPEG, PNG, BMP, GIF, WebP..., fino a 64 megapixel): dritta, su un quadrato bianco di 400 x 400. La mette nella tua cartella, o in --folder PERSONALE. Il nome è la parola in minuscolo, divisa dopo la prima sillaba: &quot;gatto&quot; dà gat-to.jpg, &quot;tre&quot; dà tre-.jpg. Per scegliere tu la divisione scrivi il trattino: &quot;pa-ura&quot;.
    Una parola è fatta di lettere (di ogni alfabeto), apostrofi e singoli spazi o trattini tra le lettere; una parola con spazi va tra virgolette. Un &quot;.jpg&quot; scritto dopo la parola viene tolto.
    Senza scrivere nulla, rifiuta una foto che non si legge, una parola che non va e una parola che c&apos;è già, anche divisa in un altro modo (pau-ra.jpg quando scrivi &quot;pa-ura&quot;): con --replace la nuova immagine la sostituisce. Il gioco vede la parola nuova al prossimo avvio.
    Esce con 0 se l&apos;immagine è aggiunta, con 1 se no.</source>
        <translation>add FOTO PALABRA
    Hace la imagen de una palabra con una foto o un dibujo (JPEG, PNG, BMP, GIF, WebP..., hasta 64 megapíxeles): derecha, sobre un cuadrado blanco de 400 x 400. La pone en tu carpeta, o en --folder PERSONAL. Su nombre es la palabra en minúsculas, dividida después de la primera sílaba: &quot;gatto&quot; da gat-to.jpg, &quot;tre&quot; da tre-.jpg. Para elegir tú la división, escribe el guion: &quot;pa-ura&quot;.
    Una palabra se hace con letras (de cualquier alfabeto), apóstrofos y espacios o guiones sueltos entre las letras; una palabra con espacios va entre comillas. Un &quot;.jpg&quot; escrito después de la palabra se quita.
    Sin escribir nada, rechaza una foto que no se puede leer, una palabra que no vale y una palabra que ya está, aunque esté dividida de otra manera (pau-ra.jpg cuando escribes &quot;pa-ura&quot;): con --replace la imagen nueva la sustituye. El juego ve la palabra nueva la próxima vez que arranca.
    Sale con 0 si la imagen se ha añadido, con 1 si no.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="72"/>
        <source>bmp FILE USCITA
    Scrive in USCITA il BMP che il gioco fa dal file JPEG FILE per mostrarlo (256 colori, quantizzazione in due passate, dithering Floyd-Steinberg, IDCT intera precisa).
    Esce con 0 se riesce, con 1 se FILE non si legge.</source>
        <translation>bmp ARCHIVO SALIDA
    Escribe en SALIDA el BMP que el juego hace del archivo JPEG ARCHIVO para mostrarlo (256 colores, cuantización en dos pasadas, difuminado Floyd-Steinberg, IDCT entera precisa).
    Sale con 0 si lo consigue, con 1 si ARCHIVO no se puede leer.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="76"/>
        <source>Esce con 2 se la riga di comando è sbagliata.</source>
        <translation>Sale con 2 si la línea de comandos está mal.</translation>
    </message>
</context>
</TS>
