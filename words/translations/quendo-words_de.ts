<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>ChildPageView</name>
    <message>
        <location filename="../ChildPageView.cpp" line="42"/>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="56"/>
        <source>Grafico delle parole conosciute</source>
        <translation>Diagramm der bekannten Wörter</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="57"/>
        <source>Grafico delle giuste al primo colpo</source>
        <translation>Diagramm der auf Anhieb richtigen</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Settimana</source>
        <translation>Woche</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Parole incontrate</source>
        <translation>Begegnete Wörter</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Conosciute</source>
        <translation>Bekannt</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Ancora sbagliate</source>
        <translation>Noch falsch</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Partite</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="59"/>
        <source>Tempo</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="60"/>
        <source>Settimana per settimana</source>
        <translation>Woche für Woche</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Parola</source>
        <translation>Wort</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>A che punto</source>
        <translation>Stand</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Giuste al primo colpo</source>
        <translation>Auf Anhieb richtig</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="62"/>
        <source>Sillabe sbagliate messe sulla parola</source>
        <translation>Falsche Silben auf dem Wort abgelegt</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="63"/>
        <source>Parola per parola</source>
        <translation>Wort für Wort</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="81"/>
        <source>%1: %2 parole incontrate, %3 conosciute, %4 ancora sbagliate; %5 partite, %6</source>
        <translation>%1: %2 Wörter begegnet, %3 bekannt, %4 noch falsch; %5 Spiele, %6</translation>
    </message>
</context>
<context>
    <name>ChildrenTab</name>
    <message>
        <location filename="../ChildrenTab.cpp" line="33"/>
        <source>Rimuovere il bambino?</source>
        <translation>Das Kind entfernen?</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="80"/>
        <source>Messaggi sui bambini</source>
        <translation>Meldungen zu den Kindern</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="84"/>
        <source>Giochi in attesa del server</source>
        <translation>Spiele, die auf den Server warten</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="88"/>
        <source>Bambini</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="98"/>
        <source>Nome del bambino</source>
        <translation>Name des Kindes</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="99"/>
        <source>Solo il nome, per esempio Giulia</source>
        <translation>Nur der Vorname, zum Beispiel Julia</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="102"/>
        <source>Immagine del bambino</source>
        <translation>Bild des Kindes</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="106"/>
        <source>Aggiungi &amp;bambino</source>
        <translation>&amp;Kind hinzufügen</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="107"/>
        <source>Aggiungi bambino</source>
        <translation>Kind hinzufügen</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="108"/>
        <source>Aggiunge un bambino con il nome scritto e l&apos;immagine scelta</source>
        <translation>Fügt ein Kind mit dem eingegebenen Namen und dem gewählten Bild hinzu</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="109"/>
        <source>&amp;Salva nome e immagine</source>
        <translation>Name und Bild &amp;speichern</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="110"/>
        <source>Salva nome e immagine del bambino scelto</source>
        <translation>Name und Bild des gewählten Kindes speichern</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="111"/>
        <source>Dà al bambino scelto il nome scritto e l&apos;immagine scelta</source>
        <translation>Gibt dem gewählten Kind den eingegebenen Namen und das gewählte Bild</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="112"/>
        <source>Rimuovi bambino</source>
        <translation>Kind entfernen</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="113"/>
        <source>Rimuovi il bambino scelto</source>
        <translation>Das gewählte Kind entfernen</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="114"/>
        <source>Toglie il bambino scelto e tutti i suoi giochi registrati</source>
        <translation>Entfernt das gewählte Kind und alle seine aufgezeichneten Spiele</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="117"/>
        <source>&amp;Nome:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="126"/>
        <source>Immagine (i bambini che non leggono ancora si riconoscono da questa):</source>
        <translation>Bild (Kinder, die noch nicht lesen, erkennen sich daran):</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="213"/>
        <source>Le impostazioni del registro non si leggono: %1</source>
        <translation>Die Einstellungen der Aufzeichnung lassen sich nicht lesen: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="221"/>
        <source>I bambini non si leggono: %1</source>
        <translation>Die Kinder lassen sich nicht lesen: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="228"/>
        <source>%1, con l&apos;immagine %2</source>
        <translation>%1, mit dem Bild %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="245"/>
        <source>Tutti i giochi di questo computer sono sul server della scuola.</source>
        <translation>Alle Spiele dieses Computers sind auf dem Server der Schule.</translation>
    </message>
    <message numerus="yes">
        <location filename="../ChildrenTab.cpp" line="246"/>
        <source>%n eventi di gioco aspettano il server della scuola su questo computer: partiranno da soli quando il server risponde.</source>
        <translation>
            <numerusform>%n Spielereignis wartet auf diesem Computer auf den Server der Schule: Es wird von selbst gesendet, sobald der Server antwortet.</numerusform>
            <numerusform>%n Spielereignisse warten auf diesem Computer auf den Server der Schule: Sie werden von selbst gesendet, sobald der Server antwortet.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="250"/>
        <source>I giochi in attesa del server non si contano: %1</source>
        <translation>Die Spiele, die auf den Server warten, lassen sich nicht zählen: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="290"/>
        <source>Il nome non va bene: %1</source>
        <translation>Der Name geht nicht: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="295"/>
        <source>C&apos;è già un bambino che si chiama %1.</source>
        <translation>Es gibt schon ein Kind namens %1.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="319"/>
        <source>%1 non è stato aggiunto: %2</source>
        <translation>%1 wurde nicht hinzugefügt: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="326"/>
        <source>%1 può giocare: la troverà con l&apos;immagine %2.</source>
        <translation>%1 kann spielen und findet sich am Bild %2.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="340"/>
        <source>%1 non c&apos;è più nel registro.</source>
        <translation>%1 ist nicht mehr in der Aufzeichnung.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="345"/>
        <source>%1 non è stato cambiato: %2</source>
        <translation>%1 wurde nicht geändert: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="349"/>
        <source>Salvato: %1 con l&apos;immagine %2.</source>
        <translation>Gespeichert: %1 mit dem Bild %2.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="358"/>
        <source>Rimuovere %1 e tutti i suoi giochi registrati? Non si può annullare.</source>
        <translation>%1 und alle aufgezeichneten Spiele entfernen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="363"/>
        <source>%1 non è stato rimosso: %2</source>
        <translation>%1 wurde nicht entfernt: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="368"/>
        <source>%1 è stato rimosso con i suoi giochi.</source>
        <translation>%1 wurde mit den Spielen entfernt.</translation>
    </message>
</context>
<context>
    <name>ClassGridView</name>
    <message>
        <location filename="../ClassGridView.cpp" line="41"/>
        <source>La classe, parola per parola</source>
        <translation>Die Klasse, Wort für Wort</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="67"/>
        <source>conosciuta</source>
        <translation>bekannt</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="69"/>
        <source>da imparare</source>
        <translation>wird gelernt</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="73"/>
        <source>non ancora incontrata</source>
        <translation>noch nicht begegnet</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="83"/>
        <location filename="../ProgressExport.cpp" line="188"/>
        <source>Bambino</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="83"/>
        <source>Conosciute</source>
        <translation>Bekannt</translation>
    </message>
</context>
<context>
    <name>EditTexts</name>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="37"/>
        <source>Annullato il salvataggio di «%1»: la foto aspetta di nuovo la sua parola.</source>
        <translation>Speichern von „%1“ rückgängig gemacht: Das Foto wartet wieder auf sein Wort.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="38"/>
        <source>«%1» ha di nuovo l&apos;immagine di prima; la foto aspetta di nuovo la sua parola.</source>
        <translation>„%1“ hat wieder das frühere Bild; das Foto wartet wieder auf sein Wort.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="41"/>
        <source>«%1» si chiama di nuovo «%2».</source>
        <translation>„%1“ heißt wieder „%2“.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="43"/>
        <source>«%1» è di nuovo tra le tue parole.</source>
        <translation>„%1“ ist wieder bei Ihren Wörtern.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="45"/>
        <source>La foto %1 aspetta di nuovo la sua parola.</source>
        <translation>Das Foto %1 wartet wieder auf sein Wort.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="47"/>
        <source>La voce di «%1» è di nuovo quella di prima.</source>
        <translation>Die Stimme von „%1“ ist wieder die frühere.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="49"/>
        <source>Le immagini convertite sono di nuovo com&apos;erano.</source>
        <translation>Die umgewandelten Bilder sind wieder wie vorher.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="51"/>
        <source>Tolte le parole salvate dalla cartella: %1.</source>
        <translation>Die aus dem Ordner gespeicherten Wörter entfernt: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="60"/>
        <source>Salvata di nuovo «%1» tra le tue parole.</source>
        <translation>„%1“ wieder bei Ihren Wörtern gespeichert.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="62"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>„%1“ heißt jetzt „%2“.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="64"/>
        <source>Rimossa di nuovo «%1».</source>
        <translation>„%1“ wieder entfernt.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="66"/>
        <source>Foto tralasciata: %1</source>
        <translation>Foto übersprungen: %1</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="68"/>
        <source>Rifatta la modifica della voce di «%1».</source>
        <translation>Änderung der Stimme von „%1“ wiederhergestellt.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="70"/>
        <source>Immagini convertite di nuovo in JPEG.</source>
        <translation>Bilder wieder in JPEG umgewandelt.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="72"/>
        <source>Salvate di nuovo dalla cartella: %1.</source>
        <translation>Wieder aus dem Ordner gespeichert: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="83"/>
        <source>Non posso rimettere «%1»: nel frattempo è stata salvata una parola con lo stesso nome.</source>
        <translation>„%1“ lässt sich nicht zurückholen: Inzwischen wurde ein Wort mit demselben Namen gespeichert.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="85"/>
        <source>Non posso annullare: «%1» è cambiata nel frattempo.</source>
        <translation>Rückgängig nicht möglich: „%1“ wurde inzwischen geändert.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="86"/>
        <source>Non posso rifare: «%1» è cambiata nel frattempo.</source>
        <translation>Wiederherstellen nicht möglich: „%1“ wurde inzwischen geändert.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="89"/>
        <source>Non posso annullare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</source>
        <translation>Rückgängig nicht möglich: %1. Nicht alle Dateien von „%2“ sind wieder wie vorher.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="91"/>
        <source>Non posso rifare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</source>
        <translation>Wiederholen nicht möglich: %1. Nicht alle Dateien von „%2“ sind wieder wie vorher.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="93"/>
        <source>Non posso annullare, nessun file è cambiato: %1</source>
        <translation>Rückgängig nicht möglich, keine Datei wurde geändert: %1</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="94"/>
        <source>Non posso rifare, nessun file è cambiato: %1</source>
        <translation>Wiederherstellen nicht möglich, keine Datei wurde geändert: %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../FileDialogs.cpp" line="44"/>
        <source>Scegli le foto</source>
        <translation>Fotos wählen</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="46"/>
        <source>Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)</source>
        <translation>Bilder (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="48"/>
        <source>Tutti i file (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="55"/>
        <source>Scegli la cartella delle foto</source>
        <translation>Ordner mit Fotos wählen</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <location filename="../HelpPage.cpp" line="26"/>
        <source>Aiuto — Le mie parole</source>
        <translation>Hilfe — Meine Wörter</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="28"/>
        <source>Aiuto</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="31"/>
        <source>Le tue parole per Quendo</source>
        <translation>Ihre Wörter für Quendo</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="32"/>
        <source>Ogni parola del gioco è una foto. Trascina qui le tue foto, oppure premi «Aggiungi foto…» (Ctrl+O) o «Aggiungi cartella…» per tutte le foto di una cartella.</source>
        <translation>Jedes Wort des Spiels ist ein Foto. Ziehen Sie Ihre Fotos hierher, oder drücken Sie „Fotos hinzufügen…“ (Strg+O) oder „Ordner hinzufügen…“ für alle Fotos eines Ordners.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="34"/>
        <source>Scrivi la parola della foto. Il taglio divide la prima sillaba, che il bambino cerca nel gioco, dal resto della parola: spostalo con un clic o con le frecce se non è al posto giusto. Poi premi Salva (Ctrl+S).</source>
        <translation>Geben Sie das Wort zum Foto ein. Der Trennstrich scheidet die erste Silbe, die das Kind im Spiel sucht, vom Rest des Wortes: Verschieben Sie ihn mit einem Klick oder den Pfeiltasten, wenn er nicht richtig sitzt. Dann drücken Sie Speichern (Strg+S).</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="47"/>
        <source>sillaba da trovare: «%1»</source>
        <translation>gesuchte Silbe: „%1“</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="51"/>
        <source>Con «Registra» (Ctrl+R) il gioco dirà la parola con la tua voce invece che con la voce sintetica; accanto scegli il microfono.</source>
        <translation>Mit „Aufnehmen“ (Strg+R) spricht das Spiel das Wort mit Ihrer Stimme statt mit der künstlichen Stimme; daneben wählen Sie das Mikrofon.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="53"/>
        <source>«Rimuovi» toglie ciò che vedi: la foto nuova, oppure la parola scelta. Ctrl+Z annulla ogni modifica, una dopo l&apos;altra; Ctrl+Maiusc+Z o Ctrl+Y la rifà.</source>
        <translation>„Entfernen“ nimmt weg, was Sie sehen: das neue Foto, sonst das gewählte Wort. Strg+Z macht jede Änderung rückgängig, eine nach der anderen; Strg+Umschalt+Z oder Strg+Y stellt sie wieder her.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="55"/>
        <source>Una parola segnata con ⚠ non va nel gioco così com&apos;è: fermati col mouse su di essa per sapere perché. «Converti» rende JPEG le immagini che il gioco non riesce a mostrare.</source>
        <translation>Ein mit ⚠ markiertes Wort kann so nicht ins Spiel: Halten Sie die Maus darüber, um den Grund zu sehen. „Umwandeln“ macht JPEGs aus den Bildern, die das Spiel nicht zeigen kann.</translation>
    </message>
</context>
<context>
    <name>PhotoFolderAdding</name>
    <message>
        <location filename="../../curate/PhotoFolderAdding.cpp" line="65"/>
        <source>Parole non salvate, nessun file è cambiato: %1</source>
        <translation>Wörter nicht gespeichert, keine Datei wurde geändert: %1</translation>
    </message>
    <message>
        <location filename="../../curate/PhotoFolderAdding.cpp" line="77"/>
        <source>«%1» non salvata: %2</source>
        <translation>„%1“ nicht gespeichert: %2</translation>
    </message>
</context>
<context>
    <name>PracticeTab</name>
    <message>
        <location filename="../PracticeTab.cpp" line="59"/>
        <source>Tutte le parole</source>
        <translation>Alle Wörter</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="60"/>
        <source>Le parole dei temi scelti:</source>
        <translation>Die Wörter der gewählten Themen:</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="61"/>
        <source>L&apos;esercizio si adatta al bambino</source>
        <translation>Die Übung passt sich dem Kind an</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="62"/>
        <source>Senza bambino scelto: dieci parole diverse in ogni partita</source>
        <translation>Ohne gewähltes Kind: zehn verschiedene Wörter in jedem Spiel</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="67"/>
        <source>I bambini</source>
        <translation>Die Kinder</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="68"/>
        <source>I temi del bambino</source>
        <translation>Die Themen des Kindes</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="69"/>
        <source>I temi</source>
        <translation>Die Themen</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="70"/>
        <source>Nome del tema</source>
        <translation>Name des Themas</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="71"/>
        <source>Le parole del tema</source>
        <translation>Die Wörter des Themas</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="78"/>
        <source>Che cosa esercita il bambino</source>
        <translation>Was das Kind übt</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="84"/>
        <source>Salva per il bambino</source>
        <translation>Für das Kind speichern</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="88"/>
        <source>Temi</source>
        <translation>Themen</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="90"/>
        <source>Nuovo tema</source>
        <translation>Neues Thema</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="91"/>
        <source>Salva il tema</source>
        <translation>Thema speichern</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="92"/>
        <source>Togli il tema</source>
        <translation>Thema entfernen</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="112"/>
        <source>ESCI durante una partita:</source>
        <translation>ENDE während eines Spiels:</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="124"/>
        <location filename="../PracticeTab.cpp" line="132"/>
        <source>L&apos;impostazione non si può salvare</source>
        <translation>Die Einstellung lässt sich nicht speichern</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>chiude subito il gioco</source>
        <translation>schließt das Spiel sofort</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>chiede prima «Vuoi uscire dal gioco?»</source>
        <translation>fragt zuerst „Willst du das Spiel verlassen?“</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>è nascosto</source>
        <translation>ist verborgen</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="137"/>
        <source>Il registro non risponde: %1</source>
        <translation>Die Aufzeichnung antwortet nicht: %1</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="224"/>
        <source>Salvato per %1</source>
        <translation>Für %1 gespeichert</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="255"/>
        <source>Il tema ha bisogno di un nome</source>
        <translation>Das Thema braucht einen Namen</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="277"/>
        <source>Tema &quot;%1&quot; salvato</source>
        <translation>Thema „%1“ gespeichert</translation>
    </message>
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <location filename="../ProgressCharts.cpp" line="42"/>
        <source>Parole conosciute, settimana per settimana</source>
        <translation>Bekannte Wörter, Woche für Woche</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="56"/>
        <source>Settimana</source>
        <translation>Woche</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="63"/>
        <source>Parole</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="75"/>
        <source>Giuste al primo colpo, partita per partita</source>
        <translation>Auf Anhieb richtig, Spiel für Spiel</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="85"/>
        <source>Partita</source>
        <translation>Spiel</translation>
    </message>
</context>
<context>
    <name>ProgressTab</name>
    <message>
        <location filename="../ProgressTab.cpp" line="26"/>
        <source>Salva</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="32"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="37"/>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Bambino</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Conosciute</source>
        <translation>Bekannt</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Da imparare</source>
        <translation>Wird gelernt</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="48"/>
        <source>I bambini</source>
        <translation>Die Kinder</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="56"/>
        <source>La classe</source>
        <translation>Die Klasse</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="57"/>
        <source>Pagina del bambino</source>
        <translation>Seite des Kindes</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="65"/>
        <source>Aggiorna</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="66"/>
        <source>Parole difficili prima</source>
        <translation>Schwierige Wörter zuerst</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="67"/>
        <source>Classe in PDF</source>
        <translation>Klasse als PDF</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="68"/>
        <source>Classe in CSV</source>
        <translation>Klasse als CSV</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="69"/>
        <source>Pagina in PDF</source>
        <translation>Seite als PDF</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="73"/>
        <source>Pagina in CSV</source>
        <translation>Seite als CSV</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="89"/>
        <source>Il registro non si può leggere: %1</source>
        <translation>Die Aufzeichnung lässt sich nicht lesen: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../ProgressTab.cpp" line="133"/>
        <source>%n bambini, %1 parole nella classe</source>
        <translation>
            <numerusform>%n Kind, %1 Wörter in der Klasse</numerusform>
            <numerusform>%n Kinder, %1 Wörter in der Klasse</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="175"/>
        <location filename="../ProgressTab.cpp" line="183"/>
        <location filename="../ProgressTab.cpp" line="191"/>
        <location filename="../ProgressTab.cpp" line="199"/>
        <source>Salvato %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="175"/>
        <location filename="../ProgressTab.cpp" line="183"/>
        <location filename="../ProgressTab.cpp" line="191"/>
        <location filename="../ProgressTab.cpp" line="199"/>
        <source>%1 non si può salvare: %2</source>
        <translation>%1 lässt sich nicht speichern: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ProgressExport.cpp" line="59"/>
        <source>Il PDF non si può scrivere</source>
        <translation>Das PDF lässt sich nicht schreiben</translation>
    </message>
</context>
<context>
    <name>QTabWidget</name>
    <message>
        <location filename="../TeacherPages.cpp" line="15"/>
        <source>Pagine dell&apos;insegnante</source>
        <translation>Seiten der Lehrkraft</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="20"/>
        <source>Parole</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="21"/>
        <source>Progressi</source>
        <translation>Fortschritte</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="22"/>
        <source>Esercizio</source>
        <translation>Übung</translation>
    </message>
</context>
<context>
    <name>ReasonTexts</name>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="149"/>
        <source>la parola è vuota</source>
        <translation>das Wort ist leer</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="64"/>
        <source>una parola non può contenere caratteri di controllo</source>
        <translation>ein Wort darf keine Steuerzeichen enthalten</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="66"/>
        <source>una parola non può cominciare con «.»</source>
        <translation>ein Wort darf nicht mit „.“ beginnen</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="73"/>
        <source>una parola non può cominciare con «-», che chiude la prima sillaba</source>
        <translation>ein Wort darf nicht mit „-“ beginnen, das die erste Silbe beendet</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="159"/>
        <source>la parola è troppo lunga per il nome di un file</source>
        <translation>das Wort ist zu lang für einen Dateinamen</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="81"/>
        <source>scrivi la parola senza «.jpg»</source>
        <translation>geben Sie das Wort ohne „.jpg“ ein</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="82"/>
        <source>il gioco non riuscirebbe a completare la sua riga</source>
        <translation>das Spiel könnte seine Zeile nicht vervollständigen</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="119"/>
        <source>il file non c&apos;è più</source>
        <translation>die Datei ist nicht mehr da</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="121"/>
        <source>non è un file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="126"/>
        <source>non è un&apos;immagine di un formato conosciuto</source>
        <translation>es ist kein Bild in einem bekannten Format</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="128"/>
        <source>l&apos;immagine è rovinata o incompleta</source>
        <translation>das Bild ist beschädigt oder unvollständig</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="108"/>
        <location filename="../../curate/ReasonTexts.cpp" line="130"/>
        <source>il file non si riesce a leggere</source>
        <translation>die Datei lässt sich nicht lesen</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="32"/>
        <source>non c&apos;è il permesso di scrivere o leggere nella cartella</source>
        <translation>es fehlt die Berechtigung, im Ordner zu schreiben oder zu lesen</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="34"/>
        <source>la cartella è su un disco di sola lettura</source>
        <translation>der Ordner liegt auf einem schreibgeschützten Datenträger</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="37"/>
        <source>il disco è pieno</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="39"/>
        <source>il file è troppo grande per il disco</source>
        <translation>die Datei ist zu groß für den Datenträger</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="41"/>
        <source>la cartella non c&apos;è</source>
        <translation>den Ordner gibt es nicht</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="43"/>
        <source>al posto della cartella c&apos;è un file</source>
        <translation>an Stelle des Ordners liegt eine Datei</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="45"/>
        <location filename="../../curate/ReasonTexts.cpp" line="103"/>
        <source>c&apos;è già un file con quel nome</source>
        <translation>es gibt schon eine Datei mit diesem Namen</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="47"/>
        <source>al posto del file c&apos;è una cartella</source>
        <translation>an Stelle der Datei steht ein Ordner</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="49"/>
        <source>il sistema ha dato l&apos;errore %1</source>
        <translation>das System meldete Fehler %1</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="67"/>
        <source>una parola non può contenere «%1»</source>
        <translation>ein Wort darf kein „%1“ enthalten</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="74"/>
        <source>una parola non può cominciare o finire con uno spazio o un trattino</source>
        <translation>ein Wort darf nicht mit einem Leerzeichen oder Bindestrich beginnen oder enden</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="91"/>
        <source>«%1»</source>
        <extracomment>The quotation marks of the language around a word.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="92"/>
        <source>la parola c&apos;è già, divisa in un altro modo: %1</source>
        <translation>das Wort gibt es schon, anders getrennt: %1</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="110"/>
        <source>la cartella non si riesce a creare</source>
        <translation>der Ordner lässt sich nicht anlegen</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="113"/>
        <source>il file non si riesce a scrivere</source>
        <translation>die Datei lässt sich nicht schreiben</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="115"/>
        <source>il file non si riesce a togliere</source>
        <translation>die Datei lässt sich nicht entfernen</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="117"/>
        <source>un file è stato cambiato nel frattempo</source>
        <translation>eine Datei wurde inzwischen geändert</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="123"/>
        <source>la foto è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>das Foto ist zu groß: %1 × %2 Pixel, mehr als 64 Megapixel</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="132"/>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>das Bild ist zu groß: %1 × %2 Pixel, mehr als 64 Megapixel</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="135"/>
        <source>non è un file JPEG</source>
        <translation>es ist keine JPEG-Datei</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="137"/>
        <source>il file JPEG è incompleto</source>
        <translation>die JPEG-Datei ist unvollständig</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="139"/>
        <source>il gioco non sa mostrare i colori di questa JPEG (CMYK)</source>
        <translation>das Spiel kann die Farben dieses JPEG nicht zeigen (CMYK)</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="141"/>
        <source>il file JPEG è rovinato</source>
        <translation>die JPEG-Datei ist beschädigt</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="143"/>
        <source>manca il trattino tra la prima sillaba e il resto</source>
        <translation>zwischen der ersten Silbe und dem Rest fehlt der Bindestrich</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="145"/>
        <source>dopo il trattino c&apos;è di nuovo «.jpg»: il resto si ferma lì</source>
        <translation>nach dem Bindestrich steht noch einmal „.jpg“: der Rest endet dort</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="147"/>
        <source>prima sillaba, trattino e resto non scrivono la parola «%1»</source>
        <translation>erste Silbe, Bindestrich und Rest ergeben nicht das Wort „%1“</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="151"/>
        <source>la parola non ha nessuna lettera</source>
        <translation>das Wort hat keinen Buchstaben</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="157"/>
        <source>una parola non può avere due spazi o trattini di seguito</source>
        <translation>ein Wort darf nicht zwei Leerzeichen oder Bindestriche hintereinander haben</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="165"/>
        <source>il file della voce non è un WAV che il gioco sa suonare</source>
        <translation>die Sprachdatei ist kein WAV, das das Spiel abspielen kann</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="167"/>
        <source>mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen della lingua</source>
        <translation>die Regeln zur Silbentrennung dieser Sprache fehlen (%1): installieren Sie das hyphen-Paket der Sprache</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="171"/>
        <source>qualcosa non ha funzionato</source>
        <translation>etwas ist schiefgegangen</translation>
    </message>
</context>
<context>
    <name>RecordFaultText</name>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="16"/>
        <source>il server del registro non risponde</source>
        <translation>der Server des Protokolls antwortet nicht</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="18"/>
        <source>il registro è rovinato, o il suo file non è un registro</source>
        <translation>das Protokoll ist beschädigt, oder seine Datei ist kein Protokoll</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="20"/>
        <source>il registro non si può scrivere</source>
        <translation>das Protokoll lässt sich nicht schreiben</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="22"/>
        <source>un altro programma sta usando il registro</source>
        <translation>ein anderes Programm benutzt das Protokoll</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="24"/>
        <source>il disco del registro è pieno</source>
        <translation>der Datenträger des Protokolls ist voll</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="26"/>
        <source>il registro ha rifiutato: permessi, versione o impostazioni</source>
        <translation>das Protokoll hat abgelehnt: Rechte, Version oder Einstellungen</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="40"/>
        <source>non si può leggere il file delle impostazioni del registro %1</source>
        <translation>die Einstellungsdatei des Protokolls %1 lässt sich nicht lesen</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="42"/>
        <source>il file delle impostazioni del registro %1 ha un errore alla riga %2</source>
        <translation>die Einstellungsdatei des Protokolls %1 hat einen Fehler in Zeile %2</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="44"/>
        <source>nel file delle impostazioni del registro %1, «%2» sta fuori dalla sezione [postgresql]</source>
        <translation>in der Einstellungsdatei des Protokolls %1 steht „%2“ außerhalb des Abschnitts [postgresql]</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="47"/>
        <source>il file delle impostazioni del registro %1 contiene una password, che va nel file delle password</source>
        <translation>die Einstellungsdatei des Protokolls %1 enthält ein Passwort, das in die Passwortdatei gehört</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="51"/>
        <source>il file delle impostazioni del registro %1 ha una voce sconosciuta, «%2»</source>
        <translation>die Einstellungsdatei des Protokolls %1 hat einen unbekannten Eintrag, „%2“</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="54"/>
        <source>nel file delle impostazioni del registro %1, il nome del database «%2» contiene «=»</source>
        <translation>in der Einstellungsdatei des Protokolls %1 enthält der Datenbankname „%2“ ein „=“</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="57"/>
        <source>nel file delle impostazioni del registro %1 manca «%2»</source>
        <translation>in der Einstellungsdatei des Protokolls %1 fehlt „%2“</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="62"/>
        <source>il registro ha dato un errore</source>
        <translation>das Protokoll hat einen Fehler gemeldet</translation>
    </message>
</context>
<context>
    <name>SplitEditor</name>
    <message>
        <location filename="../SplitEditor.cpp" line="26"/>
        <source>Divisione della prima sillaba</source>
        <translation>Ende der ersten Silbe</translation>
    </message>
    <message>
        <location filename="../SplitEditor.cpp" line="27"/>
        <source>Fai clic tra due lettere, oppure usa le frecce sinistra e destra, per spostare la fine della prima sillaba</source>
        <translation>Klicken Sie zwischen zwei Buchstaben oder benutzen Sie die Pfeiltasten links und rechts, um das Ende der ersten Silbe zu verschieben</translation>
    </message>
    <message>
        <location filename="../SplitEditor.cpp" line="157"/>
        <source>nessuna parola</source>
        <translation>kein Wort</translation>
    </message>
</context>
<context>
    <name>StartLanguageSetting</name>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="19"/>
        <source>Il gioco si apre in:</source>
        <translation>Das Spiel startet auf:</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="21"/>
        <source>Lingua all&apos;avvio del gioco</source>
        <translation>Sprache beim Start des Spiels</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="24"/>
        <source>come il programma</source>
        <translation>wie das Programm</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="57"/>
        <source>Scelta non salvata: le impostazioni non si possono scrivere.</source>
        <translation>Nicht gespeichert: Die Einstellungen lassen sich nicht schreiben.</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderPanel</name>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="76"/>
        <source>Microfono</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="77"/>
        <source>Il microfono da cui registrare</source>
        <translation>Das Mikrofon für die Aufnahme</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="80"/>
        <source>Ascolta</source>
        <translation>Anhören</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="82"/>
        <location filename="../VoiceRecorderPanel.cpp" line="83"/>
        <source>Ascolta la voce registrata</source>
        <translation>Die aufgenommene Stimme anhören</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="84"/>
        <source>Elimina</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="86"/>
        <source>Elimina la voce registrata</source>
        <translation>Die aufgenommene Stimme löschen</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="87"/>
        <source>Elimina la voce registrata: il gioco tornerà alla voce sintetica</source>
        <translation>Die aufgenommene Stimme löschen: Das Spiel nimmt wieder die künstliche Stimme</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="93"/>
        <source>Stato della voce</source>
        <translation>Stand der Stimme</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="142"/>
        <source>Microfono del sistema</source>
        <translation>Mikrofon des Systems</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="198"/>
        <source>Il microfono non si è aperto. Controlla che sia collegato e che nessun altro programma lo stia usando.</source>
        <translation>Das Mikrofon ließ sich nicht öffnen. Prüfen Sie, ob es angeschlossen ist und kein anderes Programm es benutzt.</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="204"/>
        <source>Registrazione in corso: di&apos; la parola e premi Ferma (al massimo %n secondi).</source>
        <translation>
            <numerusform>Aufnahme läuft: Sprechen Sie das Wort und drücken Sie Stopp (höchstens %n Sekunde).</numerusform>
            <numerusform>Aufnahme läuft: Sprechen Sie das Wort und drücken Sie Stopp (höchstens %n Sekunden).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="223"/>
        <source>Il microfono ha smesso di registrare: la voce non è stata salvata.</source>
        <translation>Das Mikrofon hat die Aufnahme abgebrochen: Die Stimme wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="239"/>
        <source>Non si è sentito niente: la voce non è stata salvata. Il microfono è acceso?</source>
        <translation>Es war nichts zu hören: Die Stimme wurde nicht gespeichert. Ist das Mikrofon eingeschaltet?</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="242"/>
        <source>La registrazione è troppo breve: la voce non è stata salvata. Riprova.</source>
        <translation>Die Aufnahme ist zu kurz: Die Stimme wurde nicht gespeichert. Versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="251"/>
        <source>Impossibile salvare la voce: %1</source>
        <translation>Die Stimme lässt sich nicht speichern: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="255"/>
        <source>La registrazione si è fermata dopo %n secondi: voce salvata.</source>
        <translation>
            <numerusform>Die Aufnahme hat nach %n Sekunde angehalten: Stimme gespeichert.</numerusform>
            <numerusform>Die Aufnahme hat nach %n Sekunden angehalten: Stimme gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="256"/>
        <source>Voce salvata.</source>
        <translation>Stimme gespeichert.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="276"/>
        <source>Impossibile ascoltare la voce: %1</source>
        <translation>Die Stimme lässt sich nicht abspielen: %1</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="287"/>
        <source>Impossibile eliminare la voce: %1</source>
        <translation>Die Stimme lässt sich nicht löschen: %1</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="290"/>
        <source>Voce eliminata.</source>
        <translation>Stimme gelöscht.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="302"/>
        <source>&amp;Ferma</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="302"/>
        <source>&amp;Registra</source>
        <translation>&amp;Aufnehmen</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="304"/>
        <source>Ferma e salva la registrazione</source>
        <translation>Aufnahme anhalten und speichern</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="304"/>
        <source>Registra la voce</source>
        <translation>Stimme aufnehmen</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="306"/>
        <source>Ferma e salva la registrazione (Ctrl+R)</source>
        <translation>Aufnahme anhalten und speichern (Strg+R)</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="308"/>
        <location filename="../VoiceRecorderPanel.cpp" line="333"/>
        <source>Nessun microfono trovato: collega un microfono per registrare la voce.</source>
        <translation>Kein Mikrofon gefunden: Schließen Sie ein Mikrofon an, um die Stimme aufzunehmen.</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="311"/>
        <source>Registra la voce della parola (al massimo %n secondi; Ctrl+R)</source>
        <translation>
            <numerusform>Die Stimme zum Wort aufnehmen (höchstens %n Sekunde; Strg+R)</numerusform>
            <numerusform>Die Stimme zum Wort aufnehmen (höchstens %n Sekunden; Strg+R)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="327"/>
        <source>Scegli una parola per registrarne la voce.</source>
        <translation>Wählen Sie ein Wort, um seine Stimme aufzunehmen.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="329"/>
        <source>Voce registrata.</source>
        <translation>Stimme aufgenommen.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="331"/>
        <source>Nessuna voce registrata: il gioco legge la parola con la voce sintetica.</source>
        <translation>Keine Stimme aufgenommen: Das Spiel liest das Wort mit der künstlichen Stimme.</translation>
    </message>
</context>
<context>
    <name>WaitingPhoto</name>
    <message>
        <location filename="../../curate/WaitingPhoto.cpp" line="21"/>
        <source>Immagine non leggibile, non aggiunta: «%1»: %2.</source>
        <translation>Bild nicht lesbar, nicht hinzugefügt: „%1“: %2.</translation>
    </message>
</context>
<context>
    <name>WordEditorPane</name>
    <message>
        <location filename="../WordEditorPane.cpp" line="30"/>
        <source>Immagine della parola</source>
        <translation>Bild des Wortes</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="33"/>
        <source>Parola</source>
        <translation>Wort</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="34"/>
        <source>Scrivi la parola</source>
        <translation>Wort eingeben</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="40"/>
        <source>Nome del file</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="44"/>
        <source>&amp;Parola:</source>
        <translation>&amp;Wort:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="47"/>
        <source>S&amp;illaba:</source>
        <translation>S&amp;ilbe:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="50"/>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="52"/>
        <source>Voce</source>
        <translation>Stimme</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="53"/>
        <source>Voce registrata</source>
        <translation>Aufgenommene Stimme</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="60"/>
        <source>&amp;Salva</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="61"/>
        <source>Salva la parola</source>
        <translation>Das Wort speichern</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="62"/>
        <source>Salva la parola (Ctrl+S)</source>
        <translation>Das Wort speichern (Strg+S)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="64"/>
        <source>&amp;Tralascia</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="65"/>
        <source>Tralascia questa foto</source>
        <translation>Dieses Foto überspringen</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="66"/>
        <source>Tralascia questa foto senza salvarla</source>
        <translation>Dieses Foto überspringen, ohne es zu speichern</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="85"/>
        <source>Modifica della parola</source>
        <translation>Das Wort bearbeiten</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="119"/>
        <source>Nuova foto (%1 in attesa di essere salvate)</source>
        <translation>Neues Foto (%1 warten aufs Speichern)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="119"/>
        <source>Nuova foto</source>
        <translation>Neues Foto</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="126"/>
        <source>Il gioco non riesce a mostrare questa immagine: premi Salva per farne una JPEG, con lo stesso nome</source>
        <translation>Das Spiel kann dieses Bild nicht zeigen: Drücken Sie Speichern, um ein JPEG mit demselben Namen daraus zu machen</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="128"/>
        <source>Parola salvata: cambia la parola o la sillaba e salva per rinominarla</source>
        <translation>Gespeichertes Wort: Ändern Sie das Wort oder die Silbe und speichern Sie, um es umzubenennen</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="141"/>
        <source>Trascina qui una o più foto, oppure premi «Aggiungi foto…» (Ctrl+O)</source>
        <translation>Ziehen Sie ein oder mehrere Fotos hierher, oder drücken Sie „Fotos hinzufügen…“ (Strg+O)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="197"/>
        <source>(nessun nome: %1)</source>
        <translation>(kein Name: %1)</translation>
    </message>
</context>
<context>
    <name>WordGrid</name>
    <message>
        <location filename="../WordGrid.cpp" line="76"/>
        <source>Il gioco non la propone mai</source>
        <translation>Das Spiel bietet es nie an</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="80"/>
        <source>È un file %1, non JPEG: il gioco non la mostra. Premi Converti</source>
        <translation>Eine %1-Datei, kein JPEG: Das Spiel zeigt sie nicht. Drücken Sie Umwandeln</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="83"/>
        <source>Il gioco non riesce a leggere questa JPEG. Premi Converti</source>
        <translation>Das Spiel kann dieses JPEG nicht lesen. Drücken Sie Umwandeln</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="85"/>
        <source>Non si legge come immagine: il gioco non la mostra</source>
        <translation>Nicht als Bild lesbar: Das Spiel zeigt es nicht</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="86"/>
        <source>Il gioco non riesce a mostrarla</source>
        <translation>Das Spiel kann es nicht zeigen</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="88"/>
        <source>Immagine vuota: il gioco non mostra nulla</source>
        <translation>Leeres Bild: Das Spiel zeigt nichts</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="90"/>
        <source>Sostituita da una tua immagine</source>
        <translation>Durch ein eigenes Bild ersetzt</translation>
    </message>
</context>
<context>
    <name>WordLanguageBar</name>
    <message>
        <location filename="../WordLanguageBar.cpp" line="13"/>
        <source>&amp;Parole in:</source>
        <translation>Wörter a&amp;uf:</translation>
    </message>
    <message>
        <location filename="../WordLanguageBar.cpp" line="15"/>
        <source>Lingua delle parole mostrate</source>
        <translation>Sprache der gezeigten Wörter</translation>
    </message>
</context>
<context>
    <name>WordsController</name>
    <message>
        <location filename="../../curate/WordsController.cpp" line="240"/>
        <source>«%1» e «%2» danno la stessa parola «%3»: cambia la parola di una delle due, altrimenti la seconda chiederà di sostituire la prima.</source>
        <translation>„%1“ und „%2“ ergeben dasselbe Wort „%3“: Ändern Sie das Wort eines der beiden, sonst fragt das zweite, ob es das erste ersetzen soll.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="251"/>
        <source>Scrivi la parola di ogni foto, controlla la sillaba e premi Salva.</source>
        <translation>Geben Sie das Wort zu jedem Foto ein, prüfen Sie die Silbe und drücken Sie Speichern.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="270"/>
        <source>Nessuna foto in questa cartella.</source>
        <translation>Keine Fotos in diesem Ordner.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="279"/>
        <source>Salvate dalla cartella: %1.</source>
        <translation>Aus dem Ordner gespeichert: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="281"/>
        <source>Foto che aspettano la loro parola: %1. Scrivi la parola di ognuna e premi Salva.</source>
        <translation>Fotos, die auf ihr Wort warten: %1. Geben Sie zu jedem das Wort ein und drücken Sie Speichern.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="293"/>
        <source>Questa parola non può dare il nome a un&apos;immagine: %1</source>
        <translation>Dieses Wort kann kein Bild benennen: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="352"/>
        <source>Immagine non convertita, il file è com&apos;era: %1</source>
        <translation>Bild nicht umgewandelt, die Datei ist unverändert: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="357"/>
        <location filename="../../curate/WordsController.cpp" line="428"/>
        <source>Ora «%1» è una JPEG: il gioco la mostra.</source>
        <translation>„%1“ ist jetzt ein JPEG: Das Spiel zeigt es.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="401"/>
        <source>«%1»: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="417"/>
        <source>Nessuna immagine da convertire.</source>
        <translation>Kein Bild umzuwandeln.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="430"/>
        <source>Ora sono JPEG e il gioco le mostra: %1.</source>
        <translation>Jetzt JPEGs, und das Spiel zeigt sie: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="432"/>
        <source>Non tutte le immagini sono state convertite; quelle non convertite sono rimaste com&apos;erano. %1</source>
        <translation>Nicht alle Bilder wurden umgewandelt; die übrigen sind unverändert. %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="440"/>
        <source>Scrivi la parola prima di salvare.</source>
        <translation>Geben Sie das Wort ein, bevor Sie speichern.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="458"/>
        <source>Esiste già una parola «%1». Vuoi sostituire la sua immagine con questa foto?</source>
        <translation>Das Wort „%1“ gibt es schon. Sein Bild durch dieses Foto ersetzen?</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="459"/>
        <source>Non salvata: «%1» resta com&apos;era.</source>
        <translation>Nicht gespeichert: „%1“ bleibt, wie es war.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="459"/>
        <source>Parola non salvata, nessun file è cambiato: %1</source>
        <translation>Wort nicht gespeichert, keine Datei wurde geändert: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="465"/>
        <source>Salvata «%1» tra le tue parole.</source>
        <translation>„%1“ bei Ihren Wörtern gespeichert.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="475"/>
        <source>Nessuna modifica da salvare.</source>
        <translation>Keine Änderung zu speichern.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="488"/>
        <source>Esiste già una parola «%1». Vuoi sostituirla con «%2»?</source>
        <translation>Das Wort „%1“ gibt es schon. Durch „%2“ ersetzen?</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="489"/>
        <source>Non rinominata: le due parole restano com&apos;erano.</source>
        <translation>Nicht umbenannt: Beide Wörter bleiben, wie sie waren.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="490"/>
        <source>Parola non rinominata, nessun file è cambiato: %1</source>
        <translation>Wort nicht umbenannt, keine Datei wurde geändert: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="497"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>„%1“ heißt jetzt „%2“.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="504"/>
        <source>Foto tralasciata: %1</source>
        <translation>Foto übersprungen: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="518"/>
        <location filename="../../curate/WordsController.cpp" line="637"/>
        <source>Scegli prima una delle tue parole.</source>
        <translation>Wählen Sie zuerst eines Ihrer Wörter.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="528"/>
        <source>Parola non rimossa, nessun file è cambiato: %1</source>
        <translation>Wort nicht entfernt, keine Datei wurde geändert: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="535"/>
        <source>Rimossa «%1». Ctrl+Z la rimette.</source>
        <translation>„%1“ entfernt. Strg+Z holt es zurück.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="575"/>
        <source>Non c&apos;è nessuna modifica da annullare.</source>
        <translation>Es gibt keine Änderung rückgängig zu machen.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="596"/>
        <source>Non c&apos;è nessuna modifica da rifare.</source>
        <translation>Es gibt keine Änderung wiederherzustellen.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="633"/>
        <source>Salva o tralascia prima le foto nuove.</source>
        <translation>Speichern oder überspringen Sie zuerst die neuen Fotos.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="640"/>
        <source>Cambia la parola o sposta la sillaba, poi premi Salva.</source>
        <translation>Ändern Sie das Wort oder verschieben Sie die Silbe, dann drücken Sie Speichern.</translation>
    </message>
</context>
<context>
    <name>WordsWindow</name>
    <message>
        <location filename="../WordsWindow.cpp" line="44"/>
        <source>Sostituire la parola?</source>
        <translation>Das Wort ersetzen?</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="89"/>
        <source>Le mie parole — Quendo</source>
        <translation>Meine Wörter — Quendo</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="95"/>
        <source>Messaggi</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="119"/>
        <source>Parole e bambini</source>
        <translation>Wörter und Kinder</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="120"/>
        <source>Scelta della pagina</source>
        <translation>Wahl der Seite</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="121"/>
        <source>Parole</source>
        <translation>Wörter</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="122"/>
        <source>Bambini</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="162"/>
        <location filename="../WordsWindow.cpp" line="170"/>
        <source>Le mie parole</source>
        <translation>Meine Wörter</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="164"/>
        <source>Parole del gioco, solo da guardare</source>
        <translation>Wörter des Spiels, nur zum Ansehen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="168"/>
        <source>Elenchi delle parole</source>
        <translation>Wortlisten</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="169"/>
        <source>Scelta dell&apos;elenco</source>
        <translation>Wahl der Liste</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="171"/>
        <source>Parole del gioco</source>
        <translation>Wörter des Spiels</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="173"/>
        <source>&amp;Aggiungi foto…</source>
        <translation>Fotos &amp;hinzufügen…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="174"/>
        <source>Aggiungi foto</source>
        <translation>Fotos hinzufügen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="175"/>
        <source>Scegli una o più foto da trasformare in parole (Ctrl+O)</source>
        <translation>Ein oder mehrere Fotos wählen, die Wörter werden sollen (Strg+O)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="176"/>
        <source>Aggiungi &amp;cartella…</source>
        <translation>&amp;Ordner hinzufügen…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="177"/>
        <source>Aggiungi tutte le foto di una cartella</source>
        <translation>Alle Fotos eines Ordners hinzufügen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="178"/>
        <source>Tutte le foto di una cartella: quelle col nome di una parola diventano subito parole, le altre aspettano che tu scriva la parola</source>
        <translation>Alle Fotos eines Ordners: Die mit dem Namen eines Wortes werden sofort Wörter, die anderen warten, bis Sie das Wort eingeben</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="180"/>
        <source>Ri&amp;nomina</source>
        <translation>Umbe&amp;nennen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="181"/>
        <source>Rinomina la parola scelta</source>
        <translation>Das gewählte Wort umbenennen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="182"/>
        <source>Cambia la parola o la sillaba della parola scelta (F2)</source>
        <translation>Das Wort oder die Silbe des gewählten Wortes ändern (F2)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="183"/>
        <source>Ri&amp;muovi</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="184"/>
        <source>Ann&amp;ulla</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="185"/>
        <source>Annulla l&apos;ultima modifica</source>
        <translation>Die letzte Änderung rückgängig machen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="186"/>
        <source>Annulla l&apos;ultima modifica alle parole, una alla volta fino alla prima (Ctrl+Z)</source>
        <translation>Die letzte Änderung an den Wörtern rückgängig machen, eine nach der anderen bis zur ersten (Strg+Z)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="187"/>
        <source>Rip&amp;eti</source>
        <translation>Wie&amp;derherstellen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="188"/>
        <source>Ripeti la modifica annullata</source>
        <translation>Die rückgängig gemachte Änderung wiederherstellen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="189"/>
        <source>Rifà l&apos;ultima modifica annullata (Ctrl+Maiusc+Z o Ctrl+Y)</source>
        <translation>Stellt die zuletzt rückgängig gemachte Änderung wieder her (Strg+Umschalt+Z oder Strg+Y)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="191"/>
        <source>Con&amp;verti</source>
        <translation>Umwa&amp;ndeln</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="192"/>
        <source>Converti le immagini che il gioco non mostra</source>
        <translation>Die Bilder umwandeln, die das Spiel nicht zeigt</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="193"/>
        <source>Trasforma in JPEG, con lo stesso nome, le tue immagini che il gioco non riesce a mostrare (Ctrl+Z le rimette com&apos;erano)</source>
        <translation>Macht aus Ihren Bildern, die das Spiel nicht zeigen kann, JPEGs mit demselben Namen (Strg+Z stellt sie wieder her)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="334"/>
        <source>Le mie parole (%1)</source>
        <translation>Meine Wörter (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="337"/>
        <source>Parole del gioco (%1)</source>
        <translation>Wörter des Spiels (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="378"/>
        <source>Togli la foto nuova senza salvarla</source>
        <translation>Das neue Foto weglegen, ohne es zu speichern</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="379"/>
        <source>Toglie la foto nuova senza salvarla: nessuna parola cambia (Canc)</source>
        <translation>Legt das neue Foto weg, ohne es zu speichern: Kein Wort ändert sich (Entf)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="381"/>
        <source>Rimuovi la parola scelta</source>
        <translation>Das gewählte Wort entfernen</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="382"/>
        <source>Rimuove l&apos;immagine e la voce della parola scelta (Canc)</source>
        <translation>Entfernt Bild und Stimme des gewählten Wortes (Entf)</translation>
    </message>
</context>
</TS>
