<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>CheckReport</name>
    <message>
        <location filename="../CheckReport.cpp" line="73"/>
        <source>Cartella del gioco</source>
        <translation>Dossier du jeu</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="76"/>
        <source>Cartella condivisa</source>
        <translation>Dossier partagé</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="79"/>
        <source>La tua cartella</source>
        <translation>Votre dossier</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="83"/>
        <source>%1: nessuna (HOME non è impostata)</source>
        <translation>%1 : aucun (HOME n&apos;est pas défini)</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="86"/>
        <source>%1: %2 (non esiste)</source>
        <translation>%1 : %2 (n&apos;existe pas)</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="87"/>
        <source>%1: %2, %n immagini</source>
        <translation>
            <numerusform>%1 : %2, %n image</numerusform>
            <numerusform>%1 : %2, %n images</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="98"/>
        <source>fuori dal gioco: %1</source>
        <translation>hors du jeu : %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="100"/>
        <source>il file è vuoto: il gioco non mostra nessuna immagine</source>
        <translation>le fichier est vide : le jeu n&apos;affiche aucune image</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="101"/>
        <source>il gioco non mostra l&apos;immagine: %1</source>
        <translation>le jeu ne peut pas afficher l&apos;image : %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="107"/>
        <source>errore imprevisto</source>
        <translation>erreur inattendue</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="115"/>
        <source>in gioco</source>
        <translation>dans le jeu</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="117"/>
        <source>sostituita da un&apos;immagine con lo stesso nome</source>
        <translation>remplacée par une image du même nom</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="119"/>
        <source>FUORI: %1</source>
        <translation>HORS DU JEU : %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="130"/>
        <source>VUOTA: il gioco non mostra nessuna immagine</source>
        <translation>VIDE : le jeu n&apos;affiche aucune image</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="132"/>
        <source>NON SI VEDE: %1</source>
        <translation>NON AFFICHÉE : %1</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="141"/>
        <source>gioco</source>
        <translation>jeu</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="143"/>
        <source>condivisa</source>
        <translation>partagé</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="145"/>
        <source>tua</source>
        <translation>personnel</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="152"/>
        <source>In tutto: %n parole in gioco</source>
        <translation>
            <numerusform>Au total : %n mot dans le jeu</numerusform>
            <numerusform>Au total : %n mots dans le jeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="154"/>
        <source>, %n nomi fuori dal gioco</source>
        <translation>
            <numerusform>, %n nom hors du jeu</numerusform>
            <numerusform>, %n noms hors du jeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="156"/>
        <source>, %n immagini che il gioco non mostra</source>
        <translation>
            <numerusform>, %n image que le jeu ne peut pas afficher</numerusform>
            <numerusform>, %n images que le jeu ne peut pas afficher</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="159"/>
        <source>Nessuna parola da dare: il gioco non può cominciare una partita.</source>
        <translation>Aucun mot à distribuer : le jeu ne peut pas commencer de partie.</translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="161"/>
        <source>Rinomina ogni nome fuori dal gioco come prima sillaba, trattino, resto e &quot;.jpg&quot; (come gat-to.jpg).</source>
        <translation>Renommez chaque nom hors du jeu ainsi : première syllabe, trait d&apos;union, reste et &quot;.jpg&quot; (comme gat-to.jpg).</translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="191"/>
        <source>  %n parole in gioco</source>
        <translation>
            <numerusform>  %n mot dans le jeu</numerusform>
            <numerusform>  %n mots dans le jeu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../CheckReport.cpp" line="195"/>
        <source>; %n sostituite da un&apos;immagine con lo stesso nome in una cartella che viene dopo: %1</source>
        <translation>
            <numerusform>; %n remplacé par une image du même nom dans un dossier lu après : %1</numerusform>
            <numerusform>; %n remplacés par des images du même nom dans un dossier lu après : %1</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../CheckReport.cpp" line="208"/>
        <source>#	cartella	nome	prima sillaba	resto	nel gioco	immagine	messaggio del gioco</source>
        <translation>#	dossier	nom	première syllabe	reste	dans le jeu	image	message du jeu</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <location filename="../FailureText.cpp" line="23"/>
        <source>«%1»</source>
        <extracomment>The quotation marks of the language around a word or a name.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="40"/>
        <source>permesso negato</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="43"/>
        <source>il disco è pieno</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="45"/>
        <source>il disco si può solo leggere</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="47"/>
        <source>il file o la cartella non esiste</source>
        <translation>le fichier ou le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="49"/>
        <source>una parte del percorso non è una cartella</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="51"/>
        <source>c&apos;è già un file con questo nome</source>
        <translation>un fichier de ce nom existe déjà</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="53"/>
        <source>è una cartella</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="55"/>
        <source>il nome è troppo lungo</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="57"/>
        <source>il file è troppo grande</source>
        <translation>le fichier est trop grand</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="72"/>
        <source>%1 esiste già</source>
        <translation>%1 existe déjà</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="76"/>
        <source>%1 è una cartella, non un file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="77"/>
        <source>il file %1 non si apre: %2</source>
        <translation>impossible d&apos;ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="79"/>
        <source>non riesco a creare la cartella %1: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="81"/>
        <source>non riesco a scrivere %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="83"/>
        <source>non riesco a togliere %1: %2</source>
        <translation>impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="85"/>
        <source>la foto %1 non esiste</source>
        <translation>la photo %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="87"/>
        <source>%1 non è un file</source>
        <translation>%1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="89"/>
        <source>la foto %1 è troppo grande: %2 × %3 pixel, più di 64 megapixel</source>
        <translation>la photo %1 est trop grande : %2 × %3 pixels, plus de 64 mégapixels</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="92"/>
        <source>%1 non è una foto in un formato che conosco (JPEG, PNG, BMP, GIF, WebP...)</source>
        <translation>%1 n&apos;est pas une photo dans un format connu (JPEG, PNG, BMP, GIF, WebP...)</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="94"/>
        <source>la foto %1 è rovinata e non si legge</source>
        <translation>la photo %1 est abîmée et illisible</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="96"/>
        <source>la foto %1 non si legge</source>
        <translation>la photo %1 est illisible</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="98"/>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>l&apos;image est trop grande : %1 × %2 pixels, plus de 64 mégapixels</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="100"/>
        <source>non è un file JPEG</source>
        <translation>ce n&apos;est pas un fichier JPEG</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="102"/>
        <source>il file JPEG è incompleto</source>
        <translation>le fichier JPEG est incomplet</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="104"/>
        <source>il gioco non sa mostrare i colori di questo JPEG (CMYK)</source>
        <translation>le jeu ne sait pas afficher les couleurs de ce JPEG (CMJN)</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="106"/>
        <source>il file JPEG è rovinato</source>
        <translation>le fichier JPEG est abîmé</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="108"/>
        <source>manca il trattino tra la prima sillaba e il resto</source>
        <translation>il manque le trait d&apos;union entre la première syllabe et le reste</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="110"/>
        <source>dopo il trattino c&apos;è di nuovo «.jpg»: il resto si ferma lì</source>
        <translation>après le trait d&apos;union, il y a encore «&#xa0;.jpg&#xa0;» : le reste s&apos;arrête là</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="112"/>
        <source>prima sillaba, trattino e resto non scrivono la parola %1</source>
        <translation>première syllabe, trait d&apos;union et reste n&apos;écrivent pas le mot %1</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="121"/>
        <source>la parola %1 è troppo lunga per il nome di un file</source>
        <translation>le mot %1 est trop long pour un nom de fichier</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="123"/>
        <source>con il nome %1 il gioco non potrebbe completare la riga</source>
        <translation>avec le nom %1, le jeu ne pourrait pas compléter la ligne</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="128"/>
        <source>la parola %1 c&apos;è già, divisa in un altro modo: %2</source>
        <translation>le mot %1 existe déjà, coupé autrement : %2</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="133"/>
        <source>mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen della lingua</source>
        <translation>les règles qui coupent les syllabes de cette langue manquent (%1) : installez le paquet hyphen de la langue</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="147"/>
        <source>errore imprevisto: %1</source>
        <translation>erreur inattendue : %1</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="156"/>
        <source>manca la parola</source>
        <translation>le mot manque</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="159"/>
        <source>%1 non ha nessuna lettera</source>
        <translation>%1 n&apos;a aucune lettre</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="162"/>
        <source>%1 contiene %2, che non è una lettera</source>
        <translation>%1 contient %2, qui n&apos;est pas une lettre</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="165"/>
        <source>%1 comincia o finisce con un trattino</source>
        <translation>%1 commence ou finit par un trait d&apos;union</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="166"/>
        <source>%1 comincia o finisce con uno spazio</source>
        <translation>%1 commence ou finit par une espace</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="169"/>
        <source>%1 ha due spazi o trattini di seguito</source>
        <translation>%1 a deux espaces ou traits d&apos;union à la suite</translation>
    </message>
    <message>
        <location filename="../FailureText.cpp" line="174"/>
        <source>%1. Una parola è fatta di lettere, apostrofi e singoli spazi o trattini tra le lettere.</source>
        <translation>%1. Un mot est fait de lettres, d&apos;apostrophes, et d&apos;espaces ou de traits d&apos;union isolés entre les lettres.</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <location filename="../../quendo-pictures.cpp" line="83"/>
        <source>%1 non è la cartella del programma e non è una cartella &quot;%2&quot;</source>
        <translation>%1 n&apos;est ni le dossier du programme ni un dossier &quot;%2&quot;</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="101"/>
        <source>non trovo la tua cartella perché HOME non è impostata: scrivi --folder CARTELLA</source>
        <translation>impossible de trouver votre dossier, car HOME n&apos;est pas défini : indiquez --folder DOSSIER</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="114"/>
        <source>Aggiunta %1</source>
        <translation>Ajoutée : %1</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="116"/>
        <source>Tolta %1: era la stessa parola divisa in un altro modo</source>
        <translation>Supprimée : %1 (le même mot, coupé autrement)</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="120"/>
        <source>Prende il posto dell&apos;immagine del gioco per questa parola.</source>
        <translation>Elle prend la place de l&apos;image du jeu pour ce mot.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="122"/>
        <source>%1. Con --replace la nuova immagine la sostituisce.</source>
        <translation>%1. Avec --replace, la nouvelle image le remplace.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="125"/>
        <source>immagine non aggiunta: %1.</source>
        <translation>image non ajoutée : %1.</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="136"/>
        <source>%1 è vuoto: il gioco non mostra nessuna immagine</source>
        <translation>%1 est vide : le jeu n&apos;affiche aucune image</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="146"/>
        <source>non riesco a scrivere %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <location filename="../../quendo-pictures.cpp" line="150"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>PicturesCommandLine</name>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="52"/>
        <source>%1. Per l&apos;aiuto: quendo-pictures --help</source>
        <translation>%1. Pour l&apos;aide : quendo-pictures --help</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="60"/>
        <source>manca il comando: check, add o bmp</source>
        <translation>commande manquante : check, add ou bmp</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="71"/>
        <source>comando sconosciuto %1: i comandi sono check, add e bmp</source>
        <translation>commande inconnue %1 : les commandes sont check, add et bmp</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="77"/>
        <source>opzione sconosciuta %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="83"/>
        <source>il comando %1 non ha l&apos;opzione %2</source>
        <translation>la commande %1 n&apos;a pas d&apos;option %2</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="88"/>
        <location filename="../PicturesCommandLine.cpp" line="99"/>
        <location filename="../PicturesCommandLine.cpp" line="103"/>
        <source>l&apos;opzione %1 è scritta due volte</source>
        <translation>l&apos;option %1 est donnée deux fois</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="93"/>
        <source>dopo --folder manca la cartella</source>
        <translation>il manque le dossier après --folder</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="94"/>
        <source>dopo --language manca la lingua: %1</source>
        <translation>il manque la langue après --language : %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="106"/>
        <source>lingua sconosciuta %1: le lingue sono %2</source>
        <translation>langue inconnue %1 : les langues sont %2</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="115"/>
        <source>check vuole al più una cartella: %1 è di troppo</source>
        <translation>check prend au plus un dossier : %1 est en trop</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="119"/>
        <source>add vuole una foto e una parola</source>
        <translation>add demande une photo et un mot</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="121"/>
        <source>manca la parola dopo la foto %1</source>
        <translation>il manque le mot après la photo %1</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="123"/>
        <source>add vuole una foto e una parola: %1 è di troppo (una parola con spazi va tra virgolette)</source>
        <translation>add demande une photo et un mot : %1 est en trop (mettez un mot avec des espaces entre guillemets)</translation>
    </message>
    <message>
        <location filename="../PicturesCommandLine.cpp" line="129"/>
        <source>bmp vuole un file JPEG e il file BMP da scrivere</source>
        <translation>bmp demande un fichier JPEG et le fichier BMP à écrire</translation>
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
        <translation>usage : quendo-pictures check [DOSSIER] [--all] [--folder PERSONNEL] [--language CODE]
        quendo-pictures add PHOTO MOT [--replace] [--folder PERSONNEL] [--language CODE]
        quendo-pictures bmp FICHIER SORTIE
        quendo-pictures --help</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="46"/>
        <source>Quendo prende le parole da due cartelle di immagini: &quot;immagini&quot; nella cartella del programma, poi la tua, $XDG_DATA_HOME/quendo/immagini (di solito ~/.local/share/quendo/immagini). Una tua immagine prende il posto di quella del gioco con lo stesso nome.</source>
        <translation>Quendo prend ses mots dans deux dossiers d&apos;images : &quot;immagini&quot; dans le dossier du programme, puis le vôtre, $XDG_DATA_HOME/quendo/immagini (en général ~/.local/share/quendo/immagini). Une image à vous prend la place de l&apos;image du jeu qui porte le même nom.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="49"/>
        <source>--language CODICE sceglie le parole di una lingua: it (italiano, se non scrivi nulla), en (inglese), fr (francese), de (tedesco) o es (spagnolo). Le parole italiane stanno in &quot;immagini&quot;, le altre in &quot;immagini-en&quot;, &quot;immagini-fr&quot;, &quot;immagini-de&quot; e &quot;immagini-es&quot;, accanto.</source>
        <translation>--language CODE choisit les mots d&apos;une langue : it (italien, si vous n&apos;indiquez rien), en (anglais), fr (français), de (allemand) ou es (espagnol). Les mots italiens sont dans &quot;immagini&quot;, les autres à côté, dans &quot;immagini-en&quot;, &quot;immagini-fr&quot;, &quot;immagini-de&quot; et &quot;immagini-es&quot;.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="52"/>
        <source>check [CARTELLA]
    Controlla le cartelle come le legge il gioco e le riassume una per una: prima i nomi da sistemare, in ordine alfabetico, con il motivo; poi quante parole sono in gioco. CARTELLA è la cartella del programma (quella che contiene &quot;immagini&quot;) o &quot;immagini&quot; stessa; senza, quella di questo programma. --folder PERSONALE controlla quella cartella al posto della tua.
    --all mostra la tabella completa: ogni nome nell&apos;ordine del gioco, con la cartella, la prima sillaba, il resto, se è in gioco, la misura dell&apos;immagine e il messaggio del gioco quando non la mostra.
    Esce con 0 se ogni nome è in gioco e ogni immagine si vede, con 1 se no.</source>
        <translation>check [DOSSIER]
    Vérifie les dossiers comme le jeu les lit et les résume un par un : d&apos;abord les noms à corriger, par ordre alphabétique, avec la raison ; puis le nombre de mots dans le jeu. DOSSIER est le dossier du programme (celui qui contient &quot;immagini&quot;) ou &quot;immagini&quot; lui-même ; sans lui, celui de ce programme. --folder PERSONNEL vérifie ce dossier à la place du vôtre.
    --all affiche le tableau complet : chaque nom dans l&apos;ordre du jeu, avec son dossier, sa première syllabe, son reste, s&apos;il est dans le jeu, la taille de l&apos;image et le message du jeu quand il ne peut pas l&apos;afficher.
    Code de sortie 0 si chaque nom est dans le jeu et chaque image s&apos;affiche, 1 sinon.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="61"/>
        <source>add FOTO PAROLA
    Fa l&apos;immagine di una parola da una foto o un disegno (JPEG, PNG, BMP, GIF, WebP..., fino a 64 megapixel): dritta, su un quadrato bianco di 400 x 400. La mette nella tua cartella, o in --folder PERSONALE. Il nome è la parola in minuscolo, divisa dopo la prima sillaba: &quot;gatto&quot; dà gat-to.jpg, &quot;tre&quot; dà tre-.jpg. Per scegliere tu la divisione scrivi il trattino: &quot;pa-ura&quot;.
    Una parola è fatta di lettere (di ogni alfabeto), apostrofi e singoli spazi o trattini tra le lettere; una parola con spazi va tra virgolette. Un &quot;.jpg&quot; scritto dopo la parola viene tolto.
    Senza scrivere nulla, rifiuta una foto che non si legge, una parola che non va e una parola che c&apos;è già, anche divisa in un altro modo (pau-ra.jpg quando scrivi &quot;pa-ura&quot;): con --replace la nuova immagine la sostituisce. Il gioco vede la parola nuova al prossimo avvio.
    Esce con 0 se l&apos;immagine è aggiunta, con 1 se no.</source>
        <translation>add PHOTO MOT
    Fait l&apos;image d&apos;un mot à partir d&apos;une photo ou d&apos;un dessin (JPEG, PNG, BMP, GIF, WebP..., jusqu&apos;à 64 mégapixels) : droite, sur un carré blanc de 400 x 400. Elle va dans votre dossier, ou dans --folder PERSONNEL. Son nom est le mot en minuscules, coupé après la première syllabe : &quot;gatto&quot; donne gat-to.jpg, &quot;tre&quot; donne tre-.jpg. Pour choisir vous-même la coupure, écrivez le trait d&apos;union : &quot;pa-ura&quot;.
    Un mot est fait de lettres (de tout alphabet), d&apos;apostrophes, et d&apos;espaces ou de traits d&apos;union isolés entre les lettres ; mettez un mot avec des espaces entre guillemets. Un &quot;.jpg&quot; écrit après le mot est enlevé.
    Sans rien écrire, refuse une photo illisible, un mot qui ne convient pas et un mot qui existe déjà, même coupé autrement (pau-ra.jpg quand vous écrivez &quot;pa-ura&quot;) : avec --replace, la nouvelle image le remplace. Le jeu voit le nouveau mot à son prochain démarrage.
    Code de sortie 0 si l&apos;image est ajoutée, 1 sinon.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="72"/>
        <source>bmp FILE USCITA
    Scrive in USCITA il BMP che il gioco fa dal file JPEG FILE per mostrarlo (256 colori, quantizzazione in due passate, dithering Floyd-Steinberg, IDCT intera precisa).
    Esce con 0 se riesce, con 1 se FILE non si legge.</source>
        <translation>bmp FICHIER SORTIE
    Écrit dans SORTIE le BMP que le jeu fait du fichier JPEG FICHIER pour l&apos;afficher (256 couleurs, quantification en deux passes, tramage Floyd-Steinberg, IDCT entière précise).
    Code de sortie 0 en cas de succès, 1 si FICHIER est illisible.</translation>
    </message>
    <message>
        <location filename="../PicturesHelp.cpp" line="76"/>
        <source>Esce con 2 se la riga di comando è sbagliata.</source>
        <translation>Code de sortie 2 si la ligne de commande est fausse.</translation>
    </message>
</context>
</TS>
