<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="it">
<context>
    <name>ChildPageView</name>
    <message>
        <location filename="../ChildPageView.cpp" line="42"/>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="56"/>
        <source>Grafico delle parole conosciute</source>
        <translation>Grafico delle parole conosciute</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="57"/>
        <source>Grafico delle giuste al primo colpo</source>
        <translation>Grafico delle giuste al primo colpo</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Settimana</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Parole incontrate</source>
        <translation>Parole incontrate</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Conosciute</source>
        <translation>Conosciute</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Ancora sbagliate</source>
        <translation>Ancora sbagliate</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Partite</source>
        <translation>Partite</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="59"/>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="60"/>
        <source>Settimana per settimana</source>
        <translation>Settimana per settimana</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Parola</source>
        <translation>Parola</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>A che punto</source>
        <translation>A che punto</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Giuste al primo colpo</source>
        <translation>Giuste al primo colpo</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="62"/>
        <source>Sillabe sbagliate messe sulla parola</source>
        <translation>Sillabe sbagliate messe sulla parola</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="63"/>
        <source>Parola per parola</source>
        <translation>Parola per parola</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="81"/>
        <source>%1: %2 parole incontrate, %3 conosciute, %4 ancora sbagliate; %5 partite, %6</source>
        <translation>%1: %2 parole incontrate, %3 conosciute, %4 ancora sbagliate; %5 partite, %6</translation>
    </message>
</context>
<context>
    <name>ChildrenTab</name>
    <message>
        <location filename="../ChildrenTab.cpp" line="33"/>
        <source>Rimuovere il bambino?</source>
        <translation>Rimuovere il bambino?</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="80"/>
        <source>Messaggi sui bambini</source>
        <translation>Messaggi sui bambini</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="84"/>
        <source>Giochi in attesa del server</source>
        <translation>Giochi in attesa del server</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="88"/>
        <source>Bambini</source>
        <translation>Bambini</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="98"/>
        <source>Nome del bambino</source>
        <translation>Nome del bambino</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="99"/>
        <source>Solo il nome, per esempio Giulia</source>
        <translation>Solo il nome, per esempio Giulia</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="102"/>
        <source>Immagine del bambino</source>
        <translation>Immagine del bambino</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="106"/>
        <source>Aggiungi &amp;bambino</source>
        <translation>Aggiungi &amp;bambino</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="107"/>
        <source>Aggiungi bambino</source>
        <translation>Aggiungi bambino</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="108"/>
        <source>Aggiunge un bambino con il nome scritto e l&apos;immagine scelta</source>
        <translation>Aggiunge un bambino con il nome scritto e l&apos;immagine scelta</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="109"/>
        <source>&amp;Salva nome e immagine</source>
        <translation>&amp;Salva nome e immagine</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="110"/>
        <source>Salva nome e immagine del bambino scelto</source>
        <translation>Salva nome e immagine del bambino scelto</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="111"/>
        <source>Dà al bambino scelto il nome scritto e l&apos;immagine scelta</source>
        <translation>Dà al bambino scelto il nome scritto e l&apos;immagine scelta</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="112"/>
        <source>Rimuovi bambino</source>
        <translation>Rimuovi bambino</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="113"/>
        <source>Rimuovi il bambino scelto</source>
        <translation>Rimuovi il bambino scelto</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="114"/>
        <source>Toglie il bambino scelto e tutti i suoi giochi registrati</source>
        <translation>Toglie il bambino scelto e tutti i suoi giochi registrati</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="117"/>
        <source>&amp;Nome:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="126"/>
        <source>Immagine (i bambini che non leggono ancora si riconoscono da questa):</source>
        <translation>Immagine (i bambini che non leggono ancora si riconoscono da questa):</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="213"/>
        <source>Le impostazioni del registro non si leggono: %1</source>
        <translation>Le impostazioni del registro non si leggono: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="221"/>
        <source>I bambini non si leggono: %1</source>
        <translation>I bambini non si leggono: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="228"/>
        <source>%1, con l&apos;immagine %2</source>
        <translation>%1, con l&apos;immagine %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="245"/>
        <source>Tutti i giochi di questo computer sono sul server della scuola.</source>
        <translation>Tutti i giochi di questo computer sono sul server della scuola.</translation>
    </message>
    <message numerus="yes">
        <location filename="../ChildrenTab.cpp" line="246"/>
        <source>%n eventi di gioco aspettano il server della scuola su questo computer: partiranno da soli quando il server risponde.</source>
        <translation>
            <numerusform>%n eventi di gioco aspettano il server della scuola su questo computer: partiranno da soli quando il server risponde.</numerusform>
            <numerusform>%n eventi di gioco aspettano il server della scuola su questo computer: partiranno da soli quando il server risponde.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="250"/>
        <source>I giochi in attesa del server non si contano: %1</source>
        <translation>I giochi in attesa del server non si contano: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="290"/>
        <source>Il nome non va bene: %1</source>
        <translation>Il nome non va bene: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="295"/>
        <source>C&apos;è già un bambino che si chiama %1.</source>
        <translation>C&apos;è già un bambino che si chiama %1.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="319"/>
        <source>%1 non è stato aggiunto: %2</source>
        <translation>%1 non è stato aggiunto: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="326"/>
        <source>%1 può giocare: la troverà con l&apos;immagine %2.</source>
        <translation>%1 può giocare: la troverà con l&apos;immagine %2.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="340"/>
        <source>%1 non c&apos;è più nel registro.</source>
        <translation>%1 non c&apos;è più nel registro.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="345"/>
        <source>%1 non è stato cambiato: %2</source>
        <translation>%1 non è stato cambiato: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="349"/>
        <source>Salvato: %1 con l&apos;immagine %2.</source>
        <translation>Salvato: %1 con l&apos;immagine %2.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="358"/>
        <source>Rimuovere %1 e tutti i suoi giochi registrati? Non si può annullare.</source>
        <translation>Rimuovere %1 e tutti i suoi giochi registrati? Non si può annullare.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="363"/>
        <source>%1 non è stato rimosso: %2</source>
        <translation>%1 non è stato rimosso: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="368"/>
        <source>%1 è stato rimosso con i suoi giochi.</source>
        <translation>%1 è stato rimosso con i suoi giochi.</translation>
    </message>
</context>
<context>
    <name>ClassGridView</name>
    <message>
        <location filename="../ClassGridView.cpp" line="41"/>
        <source>La classe, parola per parola</source>
        <translation>La classe, parola per parola</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="67"/>
        <source>conosciuta</source>
        <translation>conosciuta</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="69"/>
        <source>da imparare</source>
        <translation>da imparare</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="73"/>
        <source>non ancora incontrata</source>
        <translation>non ancora incontrata</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="83"/>
        <location filename="../ProgressExport.cpp" line="188"/>
        <source>Bambino</source>
        <translation>Bambino</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="83"/>
        <source>Conosciute</source>
        <translation>Conosciute</translation>
    </message>
</context>
<context>
    <name>EditTexts</name>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="37"/>
        <source>Annullato il salvataggio di «%1»: la foto aspetta di nuovo la sua parola.</source>
        <translation>Annullato il salvataggio di «%1»: la foto aspetta di nuovo la sua parola.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="38"/>
        <source>«%1» ha di nuovo l&apos;immagine di prima; la foto aspetta di nuovo la sua parola.</source>
        <translation>«%1» ha di nuovo l&apos;immagine di prima; la foto aspetta di nuovo la sua parola.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="41"/>
        <source>«%1» si chiama di nuovo «%2».</source>
        <translation>«%1» si chiama di nuovo «%2».</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="43"/>
        <source>«%1» è di nuovo tra le tue parole.</source>
        <translation>«%1» è di nuovo tra le tue parole.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="45"/>
        <source>La foto %1 aspetta di nuovo la sua parola.</source>
        <translation>La foto %1 aspetta di nuovo la sua parola.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="47"/>
        <source>La voce di «%1» è di nuovo quella di prima.</source>
        <translation>La voce di «%1» è di nuovo quella di prima.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="49"/>
        <source>Le immagini convertite sono di nuovo com&apos;erano.</source>
        <translation>Le immagini convertite sono di nuovo com&apos;erano.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="51"/>
        <source>Tolte le parole salvate dalla cartella: %1.</source>
        <translation>Tolte le parole salvate dalla cartella: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="60"/>
        <source>Salvata di nuovo «%1» tra le tue parole.</source>
        <translation>Salvata di nuovo «%1» tra le tue parole.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="62"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>«%1» ora si chiama «%2».</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="64"/>
        <source>Rimossa di nuovo «%1».</source>
        <translation>Rimossa di nuovo «%1».</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="66"/>
        <source>Foto tralasciata: %1</source>
        <translation>Foto tralasciata: %1</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="68"/>
        <source>Rifatta la modifica della voce di «%1».</source>
        <translation>Rifatta la modifica della voce di «%1».</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="70"/>
        <source>Immagini convertite di nuovo in JPEG.</source>
        <translation>Immagini convertite di nuovo in JPEG.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="72"/>
        <source>Salvate di nuovo dalla cartella: %1.</source>
        <translation>Salvate di nuovo dalla cartella: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="83"/>
        <source>Non posso rimettere «%1»: nel frattempo è stata salvata una parola con lo stesso nome.</source>
        <translation>Non posso rimettere «%1»: nel frattempo è stata salvata una parola con lo stesso nome.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="85"/>
        <source>Non posso annullare: «%1» è cambiata nel frattempo.</source>
        <translation>Non posso annullare: «%1» è cambiata nel frattempo.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="86"/>
        <source>Non posso rifare: «%1» è cambiata nel frattempo.</source>
        <translation>Non posso rifare: «%1» è cambiata nel frattempo.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="89"/>
        <source>Non posso annullare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</source>
        <translation>Non posso annullare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="91"/>
        <source>Non posso rifare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</source>
        <translation>Non posso rifare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="93"/>
        <source>Non posso annullare, nessun file è cambiato: %1</source>
        <translation>Non posso annullare, nessun file è cambiato: %1</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="94"/>
        <source>Non posso rifare, nessun file è cambiato: %1</source>
        <translation>Non posso rifare, nessun file è cambiato: %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../FileDialogs.cpp" line="44"/>
        <source>Scegli le foto</source>
        <translation>Scegli le foto</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="46"/>
        <source>Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)</source>
        <translation>Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="48"/>
        <source>Tutti i file (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="55"/>
        <source>Scegli la cartella delle foto</source>
        <translation>Scegli la cartella delle foto</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <location filename="../HelpPage.cpp" line="26"/>
        <source>Aiuto — Le mie parole</source>
        <translation>Aiuto — Le mie parole</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="28"/>
        <source>Aiuto</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="31"/>
        <source>Le tue parole per Quendo</source>
        <translation>Le tue parole per Quendo</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="32"/>
        <source>Ogni parola del gioco è una foto. Trascina qui le tue foto, oppure premi «Aggiungi foto…» (Ctrl+O) o «Aggiungi cartella…» per tutte le foto di una cartella.</source>
        <translation>Ogni parola del gioco è una foto. Trascina qui le tue foto, oppure premi «Aggiungi foto…» (Ctrl+O) o «Aggiungi cartella…» per tutte le foto di una cartella.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="34"/>
        <source>Scrivi la parola della foto. Il taglio divide la prima sillaba, che il bambino cerca nel gioco, dal resto della parola: spostalo con un clic o con le frecce se non è al posto giusto. Poi premi Salva (Ctrl+S).</source>
        <translation>Scrivi la parola della foto. Il taglio divide la prima sillaba, che il bambino cerca nel gioco, dal resto della parola: spostalo con un clic o con le frecce se non è al posto giusto. Poi premi Salva (Ctrl+S).</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="47"/>
        <source>sillaba da trovare: «%1»</source>
        <translation>sillaba da trovare: «%1»</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="51"/>
        <source>Con «Registra» (Ctrl+R) il gioco dirà la parola con la tua voce invece che con la voce sintetica; accanto scegli il microfono.</source>
        <translation>Con «Registra» (Ctrl+R) il gioco dirà la parola con la tua voce invece che con la voce sintetica; accanto scegli il microfono.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="53"/>
        <source>«Rimuovi» toglie ciò che vedi: la foto nuova, oppure la parola scelta. Ctrl+Z annulla ogni modifica, una dopo l&apos;altra; Ctrl+Maiusc+Z o Ctrl+Y la rifà.</source>
        <translation>«Rimuovi» toglie ciò che vedi: la foto nuova, oppure la parola scelta. Ctrl+Z annulla ogni modifica, una dopo l&apos;altra; Ctrl+Maiusc+Z o Ctrl+Y la rifà.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="55"/>
        <source>Una parola segnata con ⚠ non va nel gioco così com&apos;è: fermati col mouse su di essa per sapere perché. «Converti» rende JPEG le immagini che il gioco non riesce a mostrare.</source>
        <translation>Una parola segnata con ⚠ non va nel gioco così com&apos;è: fermati col mouse su di essa per sapere perché. «Converti» rende JPEG le immagini che il gioco non riesce a mostrare.</translation>
    </message>
</context>
<context>
    <name>PhotoFolderAdding</name>
    <message>
        <location filename="../../curate/PhotoFolderAdding.cpp" line="65"/>
        <source>Parole non salvate, nessun file è cambiato: %1</source>
        <translation>Parole non salvate, nessun file è cambiato: %1</translation>
    </message>
    <message>
        <location filename="../../curate/PhotoFolderAdding.cpp" line="77"/>
        <source>«%1» non salvata: %2</source>
        <translation>«%1» non salvata: %2</translation>
    </message>
</context>
<context>
    <name>PracticeTab</name>
    <message>
        <location filename="../PracticeTab.cpp" line="59"/>
        <source>Tutte le parole</source>
        <translation>Tutte le parole</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="60"/>
        <source>Le parole dei temi scelti:</source>
        <translation>Le parole dei temi scelti:</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="61"/>
        <source>L&apos;esercizio si adatta al bambino</source>
        <translation>L&apos;esercizio si adatta al bambino</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="62"/>
        <source>Senza bambino scelto: dieci parole diverse in ogni partita</source>
        <translation>Senza bambino scelto: dieci parole diverse in ogni partita</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="67"/>
        <source>I bambini</source>
        <translation>I bambini</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="68"/>
        <source>I temi del bambino</source>
        <translation>I temi del bambino</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="69"/>
        <source>I temi</source>
        <translation>I temi</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="70"/>
        <source>Nome del tema</source>
        <translation>Nome del tema</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="71"/>
        <source>Le parole del tema</source>
        <translation>Le parole del tema</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="78"/>
        <source>Che cosa esercita il bambino</source>
        <translation>Che cosa esercita il bambino</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="84"/>
        <source>Salva per il bambino</source>
        <translation>Salva per il bambino</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="88"/>
        <source>Temi</source>
        <translation>Temi</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="90"/>
        <source>Nuovo tema</source>
        <translation>Nuovo tema</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="91"/>
        <source>Salva il tema</source>
        <translation>Salva il tema</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="92"/>
        <source>Togli il tema</source>
        <translation>Togli il tema</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="112"/>
        <source>ESCI durante una partita:</source>
        <translation>ESCI durante una partita:</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="124"/>
        <location filename="../PracticeTab.cpp" line="132"/>
        <source>L&apos;impostazione non si può salvare</source>
        <translation>L&apos;impostazione non si può salvare</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>chiude subito il gioco</source>
        <translation>chiude subito il gioco</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>chiede prima «Vuoi uscire dal gioco?»</source>
        <translation>chiede prima «Vuoi uscire dal gioco?»</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>è nascosto</source>
        <translation>è nascosto</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="137"/>
        <source>Il registro non risponde: %1</source>
        <translation>Il registro non risponde: %1</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="224"/>
        <source>Salvato per %1</source>
        <translation>Salvato per %1</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="255"/>
        <source>Il tema ha bisogno di un nome</source>
        <translation>Il tema ha bisogno di un nome</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="277"/>
        <source>Tema &quot;%1&quot; salvato</source>
        <translation>Tema &quot;%1&quot; salvato</translation>
    </message>
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <location filename="../ProgressCharts.cpp" line="42"/>
        <source>Parole conosciute, settimana per settimana</source>
        <translation>Parole conosciute, settimana per settimana</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="56"/>
        <source>Settimana</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="63"/>
        <source>Parole</source>
        <translation>Parole</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="75"/>
        <source>Giuste al primo colpo, partita per partita</source>
        <translation>Giuste al primo colpo, partita per partita</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="85"/>
        <source>Partita</source>
        <translation>Partita</translation>
    </message>
</context>
<context>
    <name>ProgressTab</name>
    <message>
        <location filename="../ProgressTab.cpp" line="26"/>
        <source>Salva</source>
        <translation>Salva</translation>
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
        <translation>Bambino</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Conosciute</source>
        <translation>Conosciute</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Da imparare</source>
        <translation>Da imparare</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="48"/>
        <source>I bambini</source>
        <translation>I bambini</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="56"/>
        <source>La classe</source>
        <translation>La classe</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="57"/>
        <source>Pagina del bambino</source>
        <translation>Pagina del bambino</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="65"/>
        <source>Aggiorna</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="66"/>
        <source>Parole difficili prima</source>
        <translation>Parole difficili prima</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="67"/>
        <source>Classe in PDF</source>
        <translation>Classe in PDF</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="68"/>
        <source>Classe in CSV</source>
        <translation>Classe in CSV</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="69"/>
        <source>Pagina in PDF</source>
        <translation>Pagina in PDF</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="73"/>
        <source>Pagina in CSV</source>
        <translation>Pagina in CSV</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="89"/>
        <source>Il registro non si può leggere: %1</source>
        <translation>Il registro non si può leggere: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../ProgressTab.cpp" line="133"/>
        <source>%n bambini, %1 parole nella classe</source>
        <translation>
            <numerusform>%n bambini, %1 parole nella classe</numerusform>
            <numerusform>%n bambini, %1 parole nella classe</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="175"/>
        <location filename="../ProgressTab.cpp" line="183"/>
        <location filename="../ProgressTab.cpp" line="191"/>
        <location filename="../ProgressTab.cpp" line="199"/>
        <source>Salvato %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="175"/>
        <location filename="../ProgressTab.cpp" line="183"/>
        <location filename="../ProgressTab.cpp" line="191"/>
        <location filename="../ProgressTab.cpp" line="199"/>
        <source>%1 non si può salvare: %2</source>
        <translation>%1 non si può salvare: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ProgressExport.cpp" line="59"/>
        <source>Il PDF non si può scrivere</source>
        <translation>Il PDF non si può scrivere</translation>
    </message>
</context>
<context>
    <name>QTabWidget</name>
    <message>
        <location filename="../TeacherPages.cpp" line="15"/>
        <source>Pagine dell&apos;insegnante</source>
        <translation>Pagine dell&apos;insegnante</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="20"/>
        <source>Parole</source>
        <translation>Parole</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="21"/>
        <source>Progressi</source>
        <translation>Progressi</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="22"/>
        <source>Esercizio</source>
        <translation>Esercizio</translation>
    </message>
</context>
<context>
    <name>ReasonTexts</name>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="32"/>
        <source>non c&apos;è il permesso di scrivere o leggere nella cartella</source>
        <translation>non c&apos;è il permesso di scrivere o leggere nella cartella</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="34"/>
        <source>la cartella è su un disco di sola lettura</source>
        <translation>la cartella è su un disco di sola lettura</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="37"/>
        <source>il disco è pieno</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="39"/>
        <source>il file è troppo grande per il disco</source>
        <translation>il file è troppo grande per il disco</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="41"/>
        <source>la cartella non c&apos;è</source>
        <translation>la cartella non c&apos;è</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="43"/>
        <source>al posto della cartella c&apos;è un file</source>
        <translation>al posto della cartella c&apos;è un file</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="45"/>
        <location filename="../../curate/ReasonTexts.cpp" line="103"/>
        <source>c&apos;è già un file con quel nome</source>
        <translation>c&apos;è già un file con quel nome</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="47"/>
        <source>al posto del file c&apos;è una cartella</source>
        <translation>al posto del file c&apos;è una cartella</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="49"/>
        <source>il sistema ha dato l&apos;errore %1</source>
        <translation>il sistema ha dato l&apos;errore %1</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="64"/>
        <source>una parola non può contenere caratteri di controllo</source>
        <translation>una parola non può contenere caratteri di controllo</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="66"/>
        <source>una parola non può cominciare con «.»</source>
        <translation>una parola non può cominciare con «.»</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="67"/>
        <source>una parola non può contenere «%1»</source>
        <translation>una parola non può contenere «%1»</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="73"/>
        <source>una parola non può cominciare con «-», che chiude la prima sillaba</source>
        <translation>una parola non può cominciare con «-», che chiude la prima sillaba</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="74"/>
        <source>una parola non può cominciare o finire con uno spazio o un trattino</source>
        <translation>una parola non può cominciare o finire con uno spazio o un trattino</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="81"/>
        <source>scrivi la parola senza «.jpg»</source>
        <translation>scrivi la parola senza «.jpg»</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="82"/>
        <source>il gioco non riuscirebbe a completare la sua riga</source>
        <translation>il gioco non riuscirebbe a completare la sua riga</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="91"/>
        <source>«%1»</source>
        <extracomment>The quotation marks of the language around a word.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="92"/>
        <source>la parola c&apos;è già, divisa in un altro modo: %1</source>
        <translation>la parola c&apos;è già, divisa in un altro modo: %1</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="108"/>
        <location filename="../../curate/ReasonTexts.cpp" line="130"/>
        <source>il file non si riesce a leggere</source>
        <translation>il file non si riesce a leggere</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="110"/>
        <source>la cartella non si riesce a creare</source>
        <translation>la cartella non si riesce a creare</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="113"/>
        <source>il file non si riesce a scrivere</source>
        <translation>il file non si riesce a scrivere</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="115"/>
        <source>il file non si riesce a togliere</source>
        <translation>il file non si riesce a togliere</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="117"/>
        <source>un file è stato cambiato nel frattempo</source>
        <translation>un file è stato cambiato nel frattempo</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="119"/>
        <source>il file non c&apos;è più</source>
        <translation>il file non c&apos;è più</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="121"/>
        <source>non è un file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="123"/>
        <source>la foto è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>la foto è troppo grande: %1 × %2 pixel, più di 64 megapixel</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="126"/>
        <source>non è un&apos;immagine di un formato conosciuto</source>
        <translation>non è un&apos;immagine di un formato conosciuto</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="128"/>
        <source>l&apos;immagine è rovinata o incompleta</source>
        <translation>l&apos;immagine è rovinata o incompleta</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="132"/>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>l&apos;immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="135"/>
        <source>non è un file JPEG</source>
        <translation>non è un file JPEG</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="137"/>
        <source>il file JPEG è incompleto</source>
        <translation>il file JPEG è incompleto</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="139"/>
        <source>il gioco non sa mostrare i colori di questa JPEG (CMYK)</source>
        <translation>il gioco non sa mostrare i colori di questa JPEG (CMYK)</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="141"/>
        <source>il file JPEG è rovinato</source>
        <translation>il file JPEG è rovinato</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="143"/>
        <source>manca il trattino tra la prima sillaba e il resto</source>
        <translation>manca il trattino tra la prima sillaba e il resto</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="145"/>
        <source>dopo il trattino c&apos;è di nuovo «.jpg»: il resto si ferma lì</source>
        <translation>dopo il trattino c&apos;è di nuovo «.jpg»: il resto si ferma lì</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="147"/>
        <source>prima sillaba, trattino e resto non scrivono la parola «%1»</source>
        <translation>prima sillaba, trattino e resto non scrivono la parola «%1»</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="149"/>
        <source>la parola è vuota</source>
        <translation>la parola è vuota</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="151"/>
        <source>la parola non ha nessuna lettera</source>
        <translation>la parola non ha nessuna lettera</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="157"/>
        <source>una parola non può avere due spazi o trattini di seguito</source>
        <translation>una parola non può avere due spazi o trattini di seguito</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="159"/>
        <source>la parola è troppo lunga per il nome di un file</source>
        <translation>la parola è troppo lunga per il nome di un file</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="165"/>
        <source>il file della voce non è un WAV che il gioco sa suonare</source>
        <translation>il file della voce non è un WAV che il gioco sa suonare</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="167"/>
        <source>mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen della lingua</source>
        <translation>mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen della lingua</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="171"/>
        <source>qualcosa non ha funzionato</source>
        <translation>qualcosa non ha funzionato</translation>
    </message>
</context>
<context>
    <name>RecordFaultText</name>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="16"/>
        <source>il server del registro non risponde</source>
        <translation>il server del registro non risponde</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="18"/>
        <source>il registro è rovinato, o il suo file non è un registro</source>
        <translation>il registro è rovinato, o il suo file non è un registro</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="20"/>
        <source>il registro non si può scrivere</source>
        <translation>il registro non si può scrivere</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="22"/>
        <source>un altro programma sta usando il registro</source>
        <translation>un altro programma sta usando il registro</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="24"/>
        <source>il disco del registro è pieno</source>
        <translation>il disco del registro è pieno</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="26"/>
        <source>il registro ha rifiutato: permessi, versione o impostazioni</source>
        <translation>il registro ha rifiutato: permessi, versione o impostazioni</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="40"/>
        <source>non si può leggere il file delle impostazioni del registro %1</source>
        <translation></translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="42"/>
        <source>il file delle impostazioni del registro %1 ha un errore alla riga %2</source>
        <translation></translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="44"/>
        <source>nel file delle impostazioni del registro %1, «%2» sta fuori dalla sezione [postgresql]</source>
        <translation></translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="47"/>
        <source>il file delle impostazioni del registro %1 contiene una password, che va nel file delle password</source>
        <translation></translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="51"/>
        <source>il file delle impostazioni del registro %1 ha una voce sconosciuta, «%2»</source>
        <translation></translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="54"/>
        <source>nel file delle impostazioni del registro %1, il nome del database «%2» contiene «=»</source>
        <translation></translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="57"/>
        <source>nel file delle impostazioni del registro %1 manca «%2»</source>
        <translation></translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="62"/>
        <source>il registro ha dato un errore</source>
        <translation>il registro ha dato un errore</translation>
    </message>
</context>
<context>
    <name>SplitEditor</name>
    <message>
        <location filename="../SplitEditor.cpp" line="26"/>
        <source>Divisione della prima sillaba</source>
        <translation>Divisione della prima sillaba</translation>
    </message>
    <message>
        <location filename="../SplitEditor.cpp" line="27"/>
        <source>Fai clic tra due lettere, oppure usa le frecce sinistra e destra, per spostare la fine della prima sillaba</source>
        <translation>Fai clic tra due lettere, oppure usa le frecce sinistra e destra, per spostare la fine della prima sillaba</translation>
    </message>
    <message>
        <location filename="../SplitEditor.cpp" line="157"/>
        <source>nessuna parola</source>
        <translation>nessuna parola</translation>
    </message>
</context>
<context>
    <name>StartLanguageSetting</name>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="19"/>
        <source>Il gioco si apre in:</source>
        <translation>Il gioco si apre in:</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="21"/>
        <source>Lingua all&apos;avvio del gioco</source>
        <translation>Lingua all&apos;avvio del gioco</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="24"/>
        <source>come il programma</source>
        <translation>come il programma</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="57"/>
        <source>Scelta non salvata: le impostazioni non si possono scrivere.</source>
        <translation>Scelta non salvata: le impostazioni non si possono scrivere.</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderPanel</name>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="76"/>
        <source>Microfono</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="77"/>
        <source>Il microfono da cui registrare</source>
        <translation>Il microfono da cui registrare</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="80"/>
        <source>Ascolta</source>
        <translation>Ascolta</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="82"/>
        <location filename="../VoiceRecorderPanel.cpp" line="83"/>
        <source>Ascolta la voce registrata</source>
        <translation>Ascolta la voce registrata</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="84"/>
        <source>Elimina</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="86"/>
        <source>Elimina la voce registrata</source>
        <translation>Elimina la voce registrata</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="87"/>
        <source>Elimina la voce registrata: il gioco tornerà alla voce sintetica</source>
        <translation>Elimina la voce registrata: il gioco tornerà alla voce sintetica</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="93"/>
        <source>Stato della voce</source>
        <translation>Stato della voce</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="142"/>
        <source>Microfono del sistema</source>
        <translation>Microfono del sistema</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="198"/>
        <source>Il microfono non si è aperto. Controlla che sia collegato e che nessun altro programma lo stia usando.</source>
        <translation>Il microfono non si è aperto. Controlla che sia collegato e che nessun altro programma lo stia usando.</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="204"/>
        <source>Registrazione in corso: di&apos; la parola e premi Ferma (al massimo %n secondi).</source>
        <translation>
            <numerusform>Registrazione in corso: di&apos; la parola e premi Ferma (al massimo %n secondi).</numerusform>
            <numerusform>Registrazione in corso: di&apos; la parola e premi Ferma (al massimo %n secondi).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="223"/>
        <source>Il microfono ha smesso di registrare: la voce non è stata salvata.</source>
        <translation>Il microfono ha smesso di registrare: la voce non è stata salvata.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="239"/>
        <source>Non si è sentito niente: la voce non è stata salvata. Il microfono è acceso?</source>
        <translation>Non si è sentito niente: la voce non è stata salvata. Il microfono è acceso?</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="242"/>
        <source>La registrazione è troppo breve: la voce non è stata salvata. Riprova.</source>
        <translation>La registrazione è troppo breve: la voce non è stata salvata. Riprova.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="251"/>
        <source>Impossibile salvare la voce: %1</source>
        <translation>Impossibile salvare la voce: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="255"/>
        <source>La registrazione si è fermata dopo %n secondi: voce salvata.</source>
        <translation>
            <numerusform>La registrazione si è fermata dopo %n secondi: voce salvata.</numerusform>
            <numerusform>La registrazione si è fermata dopo %n secondi: voce salvata.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="256"/>
        <source>Voce salvata.</source>
        <translation>Voce salvata.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="276"/>
        <source>Impossibile ascoltare la voce: %1</source>
        <translation>Impossibile ascoltare la voce: %1</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="287"/>
        <source>Impossibile eliminare la voce: %1</source>
        <translation>Impossibile eliminare la voce: %1</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="290"/>
        <source>Voce eliminata.</source>
        <translation>Voce eliminata.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="302"/>
        <source>&amp;Ferma</source>
        <translation>&amp;Ferma</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="302"/>
        <source>&amp;Registra</source>
        <translation>&amp;Registra</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="304"/>
        <source>Ferma e salva la registrazione</source>
        <translation>Ferma e salva la registrazione</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="304"/>
        <source>Registra la voce</source>
        <translation>Registra la voce</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="306"/>
        <source>Ferma e salva la registrazione (Ctrl+R)</source>
        <translation>Ferma e salva la registrazione (Ctrl+R)</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="308"/>
        <location filename="../VoiceRecorderPanel.cpp" line="333"/>
        <source>Nessun microfono trovato: collega un microfono per registrare la voce.</source>
        <translation>Nessun microfono trovato: collega un microfono per registrare la voce.</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="311"/>
        <source>Registra la voce della parola (al massimo %n secondi; Ctrl+R)</source>
        <translation>
            <numerusform>Registra la voce della parola (al massimo %n secondi; Ctrl+R)</numerusform>
            <numerusform>Registra la voce della parola (al massimo %n secondi; Ctrl+R)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="327"/>
        <source>Scegli una parola per registrarne la voce.</source>
        <translation>Scegli una parola per registrarne la voce.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="329"/>
        <source>Voce registrata.</source>
        <translation>Voce registrata.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="331"/>
        <source>Nessuna voce registrata: il gioco legge la parola con la voce sintetica.</source>
        <translation>Nessuna voce registrata: il gioco legge la parola con la voce sintetica.</translation>
    </message>
</context>
<context>
    <name>WaitingPhoto</name>
    <message>
        <location filename="../../curate/WaitingPhoto.cpp" line="21"/>
        <source>Immagine non leggibile, non aggiunta: «%1»: %2.</source>
        <translation>Immagine non leggibile, non aggiunta: «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>WordEditorPane</name>
    <message>
        <location filename="../WordEditorPane.cpp" line="30"/>
        <source>Immagine della parola</source>
        <translation>Immagine della parola</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="33"/>
        <source>Parola</source>
        <translation>Parola</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="34"/>
        <source>Scrivi la parola</source>
        <translation>Scrivi la parola</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="40"/>
        <source>Nome del file</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="44"/>
        <source>&amp;Parola:</source>
        <translation>&amp;Parola:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="47"/>
        <source>S&amp;illaba:</source>
        <translation>S&amp;illaba:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="50"/>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="52"/>
        <source>Voce</source>
        <translation>Voce</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="53"/>
        <source>Voce registrata</source>
        <translation>Voce registrata</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="60"/>
        <source>&amp;Salva</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="61"/>
        <source>Salva la parola</source>
        <translation>Salva la parola</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="62"/>
        <source>Salva la parola (Ctrl+S)</source>
        <translation>Salva la parola (Ctrl+S)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="64"/>
        <source>&amp;Tralascia</source>
        <translation>&amp;Tralascia</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="65"/>
        <source>Tralascia questa foto</source>
        <translation>Tralascia questa foto</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="66"/>
        <source>Tralascia questa foto senza salvarla</source>
        <translation>Tralascia questa foto senza salvarla</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="85"/>
        <source>Modifica della parola</source>
        <translation>Modifica della parola</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="119"/>
        <source>Nuova foto (%1 in attesa di essere salvate)</source>
        <translation>Nuova foto (%1 in attesa di essere salvate)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="119"/>
        <source>Nuova foto</source>
        <translation>Nuova foto</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="126"/>
        <source>Il gioco non riesce a mostrare questa immagine: premi Salva per farne una JPEG, con lo stesso nome</source>
        <translation>Il gioco non riesce a mostrare questa immagine: premi Salva per farne una JPEG, con lo stesso nome</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="128"/>
        <source>Parola salvata: cambia la parola o la sillaba e salva per rinominarla</source>
        <translation>Parola salvata: cambia la parola o la sillaba e salva per rinominarla</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="141"/>
        <source>Trascina qui una o più foto, oppure premi «Aggiungi foto…» (Ctrl+O)</source>
        <translation>Trascina qui una o più foto, oppure premi «Aggiungi foto…» (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="197"/>
        <source>(nessun nome: %1)</source>
        <translation>(nessun nome: %1)</translation>
    </message>
</context>
<context>
    <name>WordGrid</name>
    <message>
        <location filename="../WordGrid.cpp" line="76"/>
        <source>Il gioco non la propone mai</source>
        <translation>Il gioco non la propone mai</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="80"/>
        <source>È un file %1, non JPEG: il gioco non la mostra. Premi Converti</source>
        <translation>È un file %1, non JPEG: il gioco non la mostra. Premi Converti</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="83"/>
        <source>Il gioco non riesce a leggere questa JPEG. Premi Converti</source>
        <translation>Il gioco non riesce a leggere questa JPEG. Premi Converti</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="85"/>
        <source>Non si legge come immagine: il gioco non la mostra</source>
        <translation>Non si legge come immagine: il gioco non la mostra</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="86"/>
        <source>Il gioco non riesce a mostrarla</source>
        <translation>Il gioco non riesce a mostrarla</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="88"/>
        <source>Immagine vuota: il gioco non mostra nulla</source>
        <translation>Immagine vuota: il gioco non mostra nulla</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="90"/>
        <source>Sostituita da una tua immagine</source>
        <translation>Sostituita da una tua immagine</translation>
    </message>
</context>
<context>
    <name>WordLanguageBar</name>
    <message>
        <location filename="../WordLanguageBar.cpp" line="13"/>
        <source>&amp;Parole in:</source>
        <translation>&amp;Parole in:</translation>
    </message>
    <message>
        <location filename="../WordLanguageBar.cpp" line="15"/>
        <source>Lingua delle parole mostrate</source>
        <translation>Lingua delle parole mostrate</translation>
    </message>
</context>
<context>
    <name>WordsController</name>
    <message>
        <location filename="../../curate/WordsController.cpp" line="240"/>
        <source>«%1» e «%2» danno la stessa parola «%3»: cambia la parola di una delle due, altrimenti la seconda chiederà di sostituire la prima.</source>
        <translation>«%1» e «%2» danno la stessa parola «%3»: cambia la parola di una delle due, altrimenti la seconda chiederà di sostituire la prima.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="251"/>
        <source>Scrivi la parola di ogni foto, controlla la sillaba e premi Salva.</source>
        <translation>Scrivi la parola di ogni foto, controlla la sillaba e premi Salva.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="270"/>
        <source>Nessuna foto in questa cartella.</source>
        <translation>Nessuna foto in questa cartella.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="279"/>
        <source>Salvate dalla cartella: %1.</source>
        <translation>Salvate dalla cartella: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="281"/>
        <source>Foto che aspettano la loro parola: %1. Scrivi la parola di ognuna e premi Salva.</source>
        <translation>Foto che aspettano la loro parola: %1. Scrivi la parola di ognuna e premi Salva.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="293"/>
        <source>Questa parola non può dare il nome a un&apos;immagine: %1</source>
        <translation>Questa parola non può dare il nome a un&apos;immagine: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="352"/>
        <source>Immagine non convertita, il file è com&apos;era: %1</source>
        <translation>Immagine non convertita, il file è com&apos;era: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="357"/>
        <location filename="../../curate/WordsController.cpp" line="428"/>
        <source>Ora «%1» è una JPEG: il gioco la mostra.</source>
        <translation>Ora «%1» è una JPEG: il gioco la mostra.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="401"/>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="417"/>
        <source>Nessuna immagine da convertire.</source>
        <translation>Nessuna immagine da convertire.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="430"/>
        <source>Ora sono JPEG e il gioco le mostra: %1.</source>
        <translation>Ora sono JPEG e il gioco le mostra: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="432"/>
        <source>Non tutte le immagini sono state convertite; quelle non convertite sono rimaste com&apos;erano. %1</source>
        <translation>Non tutte le immagini sono state convertite; quelle non convertite sono rimaste com&apos;erano. %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="440"/>
        <source>Scrivi la parola prima di salvare.</source>
        <translation>Scrivi la parola prima di salvare.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="458"/>
        <source>Esiste già una parola «%1». Vuoi sostituire la sua immagine con questa foto?</source>
        <translation>Esiste già una parola «%1». Vuoi sostituire la sua immagine con questa foto?</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="459"/>
        <source>Non salvata: «%1» resta com&apos;era.</source>
        <translation>Non salvata: «%1» resta com&apos;era.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="459"/>
        <source>Parola non salvata, nessun file è cambiato: %1</source>
        <translation>Parola non salvata, nessun file è cambiato: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="465"/>
        <source>Salvata «%1» tra le tue parole.</source>
        <translation>Salvata «%1» tra le tue parole.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="475"/>
        <source>Nessuna modifica da salvare.</source>
        <translation>Nessuna modifica da salvare.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="488"/>
        <source>Esiste già una parola «%1». Vuoi sostituirla con «%2»?</source>
        <translation>Esiste già una parola «%1». Vuoi sostituirla con «%2»?</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="489"/>
        <source>Non rinominata: le due parole restano com&apos;erano.</source>
        <translation>Non rinominata: le due parole restano com&apos;erano.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="490"/>
        <source>Parola non rinominata, nessun file è cambiato: %1</source>
        <translation>Parola non rinominata, nessun file è cambiato: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="497"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>«%1» ora si chiama «%2».</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="504"/>
        <source>Foto tralasciata: %1</source>
        <translation>Foto tralasciata: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="518"/>
        <location filename="../../curate/WordsController.cpp" line="637"/>
        <source>Scegli prima una delle tue parole.</source>
        <translation>Scegli prima una delle tue parole.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="528"/>
        <source>Parola non rimossa, nessun file è cambiato: %1</source>
        <translation>Parola non rimossa, nessun file è cambiato: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="535"/>
        <source>Rimossa «%1». Ctrl+Z la rimette.</source>
        <translation>Rimossa «%1». Ctrl+Z la rimette.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="575"/>
        <source>Non c&apos;è nessuna modifica da annullare.</source>
        <translation>Non c&apos;è nessuna modifica da annullare.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="596"/>
        <source>Non c&apos;è nessuna modifica da rifare.</source>
        <translation>Non c&apos;è nessuna modifica da rifare.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="633"/>
        <source>Salva o tralascia prima le foto nuove.</source>
        <translation>Salva o tralascia prima le foto nuove.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="640"/>
        <source>Cambia la parola o sposta la sillaba, poi premi Salva.</source>
        <translation>Cambia la parola o sposta la sillaba, poi premi Salva.</translation>
    </message>
</context>
<context>
    <name>WordsWindow</name>
    <message>
        <location filename="../WordsWindow.cpp" line="44"/>
        <source>Sostituire la parola?</source>
        <translation>Sostituire la parola?</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="89"/>
        <source>Le mie parole — Quendo</source>
        <translation>Le mie parole — Quendo</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="95"/>
        <source>Messaggi</source>
        <translation>Messaggi</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="119"/>
        <source>Parole e bambini</source>
        <translation>Parole e bambini</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="120"/>
        <source>Scelta della pagina</source>
        <translation>Scelta della pagina</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="121"/>
        <source>Parole</source>
        <translation>Parole</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="122"/>
        <source>Bambini</source>
        <translation>Bambini</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="162"/>
        <location filename="../WordsWindow.cpp" line="170"/>
        <source>Le mie parole</source>
        <translation>Le mie parole</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="164"/>
        <source>Parole del gioco, solo da guardare</source>
        <translation>Parole del gioco, solo da guardare</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="168"/>
        <source>Elenchi delle parole</source>
        <translation>Elenchi delle parole</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="169"/>
        <source>Scelta dell&apos;elenco</source>
        <translation>Scelta dell&apos;elenco</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="171"/>
        <source>Parole del gioco</source>
        <translation>Parole del gioco</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="173"/>
        <source>&amp;Aggiungi foto…</source>
        <translation>&amp;Aggiungi foto…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="174"/>
        <source>Aggiungi foto</source>
        <translation>Aggiungi foto</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="175"/>
        <source>Scegli una o più foto da trasformare in parole (Ctrl+O)</source>
        <translation>Scegli una o più foto da trasformare in parole (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="176"/>
        <source>Aggiungi &amp;cartella…</source>
        <translation>Aggiungi &amp;cartella…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="177"/>
        <source>Aggiungi tutte le foto di una cartella</source>
        <translation>Aggiungi tutte le foto di una cartella</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="178"/>
        <source>Tutte le foto di una cartella: quelle col nome di una parola diventano subito parole, le altre aspettano che tu scriva la parola</source>
        <translation>Tutte le foto di una cartella: quelle col nome di una parola diventano subito parole, le altre aspettano che tu scriva la parola</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="180"/>
        <source>Ri&amp;nomina</source>
        <translation>Ri&amp;nomina</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="181"/>
        <source>Rinomina la parola scelta</source>
        <translation>Rinomina la parola scelta</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="182"/>
        <source>Cambia la parola o la sillaba della parola scelta (F2)</source>
        <translation>Cambia la parola o la sillaba della parola scelta (F2)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="183"/>
        <source>Ri&amp;muovi</source>
        <translation>Ri&amp;muovi</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="184"/>
        <source>Ann&amp;ulla</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="185"/>
        <source>Annulla l&apos;ultima modifica</source>
        <translation>Annulla l&apos;ultima modifica</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="186"/>
        <source>Annulla l&apos;ultima modifica alle parole, una alla volta fino alla prima (Ctrl+Z)</source>
        <translation>Annulla l&apos;ultima modifica alle parole, una alla volta fino alla prima (Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="187"/>
        <source>Rip&amp;eti</source>
        <translation>Rip&amp;eti</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="188"/>
        <source>Ripeti la modifica annullata</source>
        <translation>Ripeti la modifica annullata</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="189"/>
        <source>Rifà l&apos;ultima modifica annullata (Ctrl+Maiusc+Z o Ctrl+Y)</source>
        <translation>Rifà l&apos;ultima modifica annullata (Ctrl+Maiusc+Z o Ctrl+Y)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="191"/>
        <source>Con&amp;verti</source>
        <translation>Con&amp;verti</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="192"/>
        <source>Converti le immagini che il gioco non mostra</source>
        <translation>Converti le immagini che il gioco non mostra</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="193"/>
        <source>Trasforma in JPEG, con lo stesso nome, le tue immagini che il gioco non riesce a mostrare (Ctrl+Z le rimette com&apos;erano)</source>
        <translation>Trasforma in JPEG, con lo stesso nome, le tue immagini che il gioco non riesce a mostrare (Ctrl+Z le rimette com&apos;erano)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="334"/>
        <source>Le mie parole (%1)</source>
        <translation>Le mie parole (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="337"/>
        <source>Parole del gioco (%1)</source>
        <translation>Parole del gioco (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="378"/>
        <source>Togli la foto nuova senza salvarla</source>
        <translation>Togli la foto nuova senza salvarla</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="379"/>
        <source>Toglie la foto nuova senza salvarla: nessuna parola cambia (Canc)</source>
        <translation>Toglie la foto nuova senza salvarla: nessuna parola cambia (Canc)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="381"/>
        <source>Rimuovi la parola scelta</source>
        <translation>Rimuovi la parola scelta</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="382"/>
        <source>Rimuove l&apos;immagine e la voce della parola scelta (Canc)</source>
        <translation>Rimuove l&apos;immagine e la voce della parola scelta (Canc)</translation>
    </message>
</context>
</TS>
