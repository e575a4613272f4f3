<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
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
        <translation>Chart of known words</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="57"/>
        <source>Grafico delle giuste al primo colpo</source>
        <translation>Chart of right first time</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Settimana</source>
        <translation>Week</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Parole incontrate</source>
        <translation>Words met</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Conosciute</source>
        <translation>Known</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Ancora sbagliate</source>
        <translation>Still missed</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Partite</source>
        <translation>Games</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="59"/>
        <source>Tempo</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="60"/>
        <source>Settimana per settimana</source>
        <translation>Week by week</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Parola</source>
        <translation>Word</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>A che punto</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Giuste al primo colpo</source>
        <translation>Right first time</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="62"/>
        <source>Sillabe sbagliate messe sulla parola</source>
        <translation>Wrong syllables dropped on the word</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="63"/>
        <source>Parola per parola</source>
        <translation>Word by word</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="81"/>
        <source>%1: %2 parole incontrate, %3 conosciute, %4 ancora sbagliate; %5 partite, %6</source>
        <translation>%1: %2 words met, %3 known, %4 still missed; %5 games, %6</translation>
    </message>
</context>
<context>
    <name>ChildrenTab</name>
    <message>
        <location filename="../ChildrenTab.cpp" line="33"/>
        <source>Rimuovere il bambino?</source>
        <translation>Remove the child?</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="80"/>
        <source>Messaggi sui bambini</source>
        <translation>Messages about the children</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="84"/>
        <source>Giochi in attesa del server</source>
        <translation>Games waiting for the server</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="88"/>
        <source>Bambini</source>
        <translation>Children</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="98"/>
        <source>Nome del bambino</source>
        <translation>Child&apos;s name</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="99"/>
        <source>Solo il nome, per esempio Giulia</source>
        <translation>First name only, for example Giulia</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="102"/>
        <source>Immagine del bambino</source>
        <translation>Child&apos;s picture</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="106"/>
        <source>Aggiungi &amp;bambino</source>
        <translation>Add &amp;child</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="107"/>
        <source>Aggiungi bambino</source>
        <translation>Add child</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="108"/>
        <source>Aggiunge un bambino con il nome scritto e l&apos;immagine scelta</source>
        <translation>Adds a child with the name typed and the picture chosen</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="109"/>
        <source>&amp;Salva nome e immagine</source>
        <translation>&amp;Save name and picture</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="110"/>
        <source>Salva nome e immagine del bambino scelto</source>
        <translation>Save the chosen child&apos;s name and picture</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="111"/>
        <source>Dà al bambino scelto il nome scritto e l&apos;immagine scelta</source>
        <translation>Gives the chosen child the name typed and the picture chosen</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="112"/>
        <source>Rimuovi bambino</source>
        <translation>Remove child</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="113"/>
        <source>Rimuovi il bambino scelto</source>
        <translation>Remove the chosen child</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="114"/>
        <source>Toglie il bambino scelto e tutti i suoi giochi registrati</source>
        <translation>Removes the chosen child and all of their recorded games</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="117"/>
        <source>&amp;Nome:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="126"/>
        <source>Immagine (i bambini che non leggono ancora si riconoscono da questa):</source>
        <translation>Picture (children who cannot read yet find themselves by it):</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="213"/>
        <source>Le impostazioni del registro non si leggono: %1</source>
        <translation>The record settings cannot be read: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="221"/>
        <source>I bambini non si leggono: %1</source>
        <translation>The children cannot be read: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="228"/>
        <source>%1, con l&apos;immagine %2</source>
        <translation>%1, with the picture %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="245"/>
        <source>Tutti i giochi di questo computer sono sul server della scuola.</source>
        <translation>All of this computer&apos;s games are on the school&apos;s server.</translation>
    </message>
    <message numerus="yes">
        <location filename="../ChildrenTab.cpp" line="246"/>
        <source>%n eventi di gioco aspettano il server della scuola su questo computer: partiranno da soli quando il server risponde.</source>
        <translation>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="250"/>
        <source>I giochi in attesa del server non si contano: %1</source>
        <translation>The games waiting for the server cannot be counted: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="290"/>
        <source>Il nome non va bene: %1</source>
        <translation>The name will not do: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="295"/>
        <source>C&apos;è già un bambino che si chiama %1.</source>
        <translation>There is already a child called %1.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="319"/>
        <source>%1 non è stato aggiunto: %2</source>
        <translation>%1 was not added: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="326"/>
        <source>%1 può giocare: la troverà con l&apos;immagine %2.</source>
        <translation>%1 can play: they will find themselves by the picture %2.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="340"/>
        <source>%1 non c&apos;è più nel registro.</source>
        <translation>%1 is no longer in the record.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="345"/>
        <source>%1 non è stato cambiato: %2</source>
        <translation>%1 was not changed: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="349"/>
        <source>Salvato: %1 con l&apos;immagine %2.</source>
        <translation>Saved: %1 with the picture %2.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="358"/>
        <source>Rimuovere %1 e tutti i suoi giochi registrati? Non si può annullare.</source>
        <translation>Remove %1 and all of their recorded games? This cannot be undone.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="363"/>
        <source>%1 non è stato rimosso: %2</source>
        <translation>%1 was not removed: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="368"/>
        <source>%1 è stato rimosso con i suoi giochi.</source>
        <translation>%1 was removed with their games.</translation>
    </message>
</context>
<context>
    <name>ClassGridView</name>
    <message>
        <location filename="../ClassGridView.cpp" line="41"/>
        <source>La classe, parola per parola</source>
        <translation>The class, word by word</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="67"/>
        <source>conosciuta</source>
        <translation>known</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="69"/>
        <source>da imparare</source>
        <translation>learning</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="73"/>
        <source>non ancora incontrata</source>
        <translation>not met yet</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="83"/>
        <location filename="../ProgressExport.cpp" line="188"/>
        <source>Bambino</source>
        <translation>Child</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="83"/>
        <source>Conosciute</source>
        <translation>Known</translation>
    </message>
</context>
<context>
    <name>EditTexts</name>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="37"/>
        <source>Annullato il salvataggio di «%1»: la foto aspetta di nuovo la sua parola.</source>
        <translation>Saving “%1” undone: the photo waits for its word again.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="38"/>
        <source>«%1» ha di nuovo l&apos;immagine di prima; la foto aspetta di nuovo la sua parola.</source>
        <translation>“%1” has its former picture again; the photo waits for its word again.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="41"/>
        <source>«%1» si chiama di nuovo «%2».</source>
        <translation>“%1” is called “%2” again.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="43"/>
        <source>«%1» è di nuovo tra le tue parole.</source>
        <translation>“%1” is among your words again.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="45"/>
        <source>La foto %1 aspetta di nuovo la sua parola.</source>
        <translation>The photo %1 waits for its word again.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="47"/>
        <source>La voce di «%1» è di nuovo quella di prima.</source>
        <translation>The voice of “%1” is the former one again.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="49"/>
        <source>Le immagini convertite sono di nuovo com&apos;erano.</source>
        <translation>The converted pictures are as they were again.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="51"/>
        <source>Tolte le parole salvate dalla cartella: %1.</source>
        <translation>Took away the words saved from the folder: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="60"/>
        <source>Salvata di nuovo «%1» tra le tue parole.</source>
        <translation>Saved “%1” among your words again.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="62"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>“%1” is now called “%2”.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="64"/>
        <source>Rimossa di nuovo «%1».</source>
        <translation>Removed “%1” again.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="66"/>
        <source>Foto tralasciata: %1</source>
        <translation>Photo skipped: %1</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="68"/>
        <source>Rifatta la modifica della voce di «%1».</source>
        <translation>Redid the change to the voice of “%1”.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="70"/>
        <source>Immagini convertite di nuovo in JPEG.</source>
        <translation>Pictures converted to JPEG again.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="72"/>
        <source>Salvate di nuovo dalla cartella: %1.</source>
        <translation>Saved from the folder again: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="83"/>
        <source>Non posso rimettere «%1»: nel frattempo è stata salvata una parola con lo stesso nome.</source>
        <translation>Cannot put back “%1”: a word with the same name has been saved since.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="85"/>
        <source>Non posso annullare: «%1» è cambiata nel frattempo.</source>
        <translation>Cannot undo: “%1” has changed since.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="86"/>
        <source>Non posso rifare: «%1» è cambiata nel frattempo.</source>
        <translation>Cannot redo: “%1” has changed since.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="89"/>
        <source>Non posso annullare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</source>
        <translation>Cannot undo: %1. Not every file of “%2” is back as it was.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="91"/>
        <source>Non posso rifare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</source>
        <translation>Cannot redo: %1. Not every file of “%2” is back as it was.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="93"/>
        <source>Non posso annullare, nessun file è cambiato: %1</source>
        <translation>Cannot undo, no file has changed: %1</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="94"/>
        <source>Non posso rifare, nessun file è cambiato: %1</source>
        <translation>Cannot redo, no file has changed: %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../FileDialogs.cpp" line="44"/>
        <source>Scegli le foto</source>
        <translation>Choose the photos</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="46"/>
        <source>Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="48"/>
        <source>Tutti i file (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="55"/>
        <source>Scegli la cartella delle foto</source>
        <translation>Choose the folder of photos</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <location filename="../HelpPage.cpp" line="26"/>
        <source>Aiuto — Le mie parole</source>
        <translation>Help — My words</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="28"/>
        <source>Aiuto</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="31"/>
        <source>Le tue parole per Quendo</source>
        <translation>Your words for Quendo</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="32"/>
        <source>Ogni parola del gioco è una foto. Trascina qui le tue foto, oppure premi «Aggiungi foto…» (Ctrl+O) o «Aggiungi cartella…» per tutte le foto di una cartella.</source>
        <translation>Every word of the game is a photo. Drag your photos here, or press “Add photos…” (Ctrl+O), or “Add folder…” for all the photos of a folder.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="34"/>
        <source>Scrivi la parola della foto. Il taglio divide la prima sillaba, che il bambino cerca nel gioco, dal resto della parola: spostalo con un clic o con le frecce se non è al posto giusto. Poi premi Salva (Ctrl+S).</source>
        <translation>Type the word of the photo. The cut parts the first syllable, which the child looks for in the game, from the rest of the word: move it with a click or with the arrow keys if it is not in the right place. Then press Save (Ctrl+S).</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="47"/>
        <source>sillaba da trovare: «%1»</source>
        <translation>syllable to find: “%1”</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="51"/>
        <source>Con «Registra» (Ctrl+R) il gioco dirà la parola con la tua voce invece che con la voce sintetica; accanto scegli il microfono.</source>
        <translation>With “Record” (Ctrl+R) the game says the word in your voice instead of the synthetic one; choose the microphone beside it.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="53"/>
        <source>«Rimuovi» toglie ciò che vedi: la foto nuova, oppure la parola scelta. Ctrl+Z annulla ogni modifica, una dopo l&apos;altra; Ctrl+Maiusc+Z o Ctrl+Y la rifà.</source>
        <translation>“Remove” takes away what you see: the new photo, or else the chosen word. Ctrl+Z undoes every change, one after another; Ctrl+Shift+Z or Ctrl+Y redoes it.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="55"/>
        <source>Una parola segnata con ⚠ non va nel gioco così com&apos;è: fermati col mouse su di essa per sapere perché. «Converti» rende JPEG le immagini che il gioco non riesce a mostrare.</source>
        <translation>A word marked ⚠ cannot go into the game as it is: rest the mouse on it to learn why. “Convert” makes JPEGs of the pictures the game cannot show.</translation>
    </message>
</context>
<context>
    <name>PhotoFolderAdding</name>
    <message>
        <location filename="../../curate/PhotoFolderAdding.cpp" line="65"/>
        <source>Parole non salvate, nessun file è cambiato: %1</source>
        <translation>Words not saved, no file has changed: %1</translation>
    </message>
    <message>
        <location filename="../../curate/PhotoFolderAdding.cpp" line="77"/>
        <source>«%1» non salvata: %2</source>
        <translation>“%1” not saved: %2</translation>
    </message>
</context>
<context>
    <name>PracticeTab</name>
    <message>
        <location filename="../PracticeTab.cpp" line="59"/>
        <source>Tutte le parole</source>
        <translation>All words</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="60"/>
        <source>Le parole dei temi scelti:</source>
        <translation>The words of the chosen themes:</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="61"/>
        <source>L&apos;esercizio si adatta al bambino</source>
        <translation>Practice adapts to the child</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="62"/>
        <source>Senza bambino scelto: dieci parole diverse in ogni partita</source>
        <translation>With no child chosen: ten different words in every game</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="67"/>
        <source>I bambini</source>
        <translation>The children</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="68"/>
        <source>I temi del bambino</source>
        <translation>The child&apos;s themes</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="69"/>
        <source>I temi</source>
        <translation>The themes</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="70"/>
        <source>Nome del tema</source>
        <translation>Theme name</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="71"/>
        <source>Le parole del tema</source>
        <translation>The theme&apos;s words</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="78"/>
        <source>Che cosa esercita il bambino</source>
        <translation>What the child practises</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="84"/>
        <source>Salva per il bambino</source>
        <translation>Save for the child</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="88"/>
        <source>Temi</source>
        <translation>Themes</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="90"/>
        <source>Nuovo tema</source>
        <translation>New theme</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="91"/>
        <source>Salva il tema</source>
        <translation>Save the theme</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="92"/>
        <source>Togli il tema</source>
        <translation>Remove the theme</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="112"/>
        <source>ESCI durante una partita:</source>
        <translation>EXIT during a game:</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="124"/>
        <location filename="../PracticeTab.cpp" line="132"/>
        <source>L&apos;impostazione non si può salvare</source>
        <translation>The setting cannot be saved</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>chiude subito il gioco</source>
        <translation>closes the game at once</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>chiede prima «Vuoi uscire dal gioco?»</source>
        <translation>asks first “Do you want to leave the game?”</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>è nascosto</source>
        <translation>is hidden</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="137"/>
        <source>Il registro non risponde: %1</source>
        <translation>The record does not answer: %1</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="224"/>
        <source>Salvato per %1</source>
        <translation>Saved for %1</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="255"/>
        <source>Il tema ha bisogno di un nome</source>
        <translation>The theme needs a name</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="277"/>
        <source>Tema &quot;%1&quot; salvato</source>
        <translation>Theme &quot;%1&quot; saved</translation>
    </message>
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <location filename="../ProgressCharts.cpp" line="42"/>
        <source>Parole conosciute, settimana per settimana</source>
        <translation>Known words, week by week</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="56"/>
        <source>Settimana</source>
        <translation>Week</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="63"/>
        <source>Parole</source>
        <translation>Words</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="75"/>
        <source>Giuste al primo colpo, partita per partita</source>
        <translation>Right first time, game by game</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="85"/>
        <source>Partita</source>
        <translation>Game</translation>
    </message>
</context>
<context>
    <name>ProgressTab</name>
    <message>
        <location filename="../ProgressTab.cpp" line="26"/>
        <source>Salva</source>
        <translation>Save</translation>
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
        <translation>Child</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Conosciute</source>
        <translation>Known</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Da imparare</source>
        <translation>Learning</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="48"/>
        <source>I bambini</source>
        <translation>The children</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="56"/>
        <source>La classe</source>
        <translation>The class</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="57"/>
        <source>Pagina del bambino</source>
        <translation>Child&apos;s page</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="65"/>
        <source>Aggiorna</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="66"/>
        <source>Parole difficili prima</source>
        <translation>Hard words first</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="67"/>
        <source>Classe in PDF</source>
        <translation>Class as PDF</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="68"/>
        <source>Classe in CSV</source>
        <translation>Class as CSV</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="69"/>
        <source>Pagina in PDF</source>
        <translation>Page as PDF</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="73"/>
        <source>Pagina in CSV</source>
        <translation>Page as CSV</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="89"/>
        <source>Il registro non si può leggere: %1</source>
        <translation>The record cannot be read: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../ProgressTab.cpp" line="133"/>
        <source>%n bambini, %1 parole nella classe</source>
        <translation>
            <numerusform>%n child, %1 words in the class</numerusform>
            <numerusform>%n children, %1 words in the class</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="175"/>
        <location filename="../ProgressTab.cpp" line="183"/>
        <location filename="../ProgressTab.cpp" line="191"/>
        <location filename="../ProgressTab.cpp" line="199"/>
        <source>Salvato %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="175"/>
        <location filename="../ProgressTab.cpp" line="183"/>
        <location filename="../ProgressTab.cpp" line="191"/>
        <location filename="../ProgressTab.cpp" line="199"/>
        <source>%1 non si può salvare: %2</source>
        <translation>%1 cannot be saved: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ProgressExport.cpp" line="59"/>
        <source>Il PDF non si può scrivere</source>
        <translation>The PDF cannot be written</translation>
    </message>
</context>
<context>
    <name>QTabWidget</name>
    <message>
        <location filename="../TeacherPages.cpp" line="15"/>
        <source>Pagine dell&apos;insegnante</source>
        <translation>The teacher&apos;s pages</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="20"/>
        <source>Parole</source>
        <translation>Words</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="21"/>
        <source>Progressi</source>
        <translation>Progress</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="22"/>
        <source>Esercizio</source>
        <translation>Practice</translation>
    </message>
</context>
<context>
    <name>ReasonTexts</name>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="149"/>
        <source>la parola è vuota</source>
        <translation>the word is empty</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="64"/>
        <source>una parola non può contenere caratteri di controllo</source>
        <translation>a word cannot hold control characters</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="66"/>
        <source>una parola non può cominciare con «.»</source>
        <translation>a word cannot begin with “.”</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="73"/>
        <source>una parola non può cominciare con «-», che chiude la prima sillaba</source>
        <translation>a word cannot begin with “-”, which ends the first syllable</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="159"/>
        <source>la parola è troppo lunga per il nome di un file</source>
        <translation>the word is too long for a file name</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="81"/>
        <source>scrivi la parola senza «.jpg»</source>
        <translation>type the word without “.jpg”</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="82"/>
        <source>il gioco non riuscirebbe a completare la sua riga</source>
        <translation>the game could not complete its row</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="119"/>
        <source>il file non c&apos;è più</source>
        <translation>the file is no longer there</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="121"/>
        <source>non è un file</source>
        <translation>it is not a file</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="126"/>
        <source>non è un&apos;immagine di un formato conosciuto</source>
        <translation>it is not a picture in a known format</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="128"/>
        <source>l&apos;immagine è rovinata o incompleta</source>
        <translation>the picture is damaged or incomplete</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="108"/>
        <location filename="../../curate/ReasonTexts.cpp" line="130"/>
        <source>il file non si riesce a leggere</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="32"/>
        <source>non c&apos;è il permesso di scrivere o leggere nella cartella</source>
        <translation>there is no permission to write or read in the folder</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="34"/>
        <source>la cartella è su un disco di sola lettura</source>
        <translation>the folder is on a read-only disk</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="37"/>
        <source>il disco è pieno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="39"/>
        <source>il file è troppo grande per il disco</source>
        <translation>the file is too large for the disk</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="41"/>
        <source>la cartella non c&apos;è</source>
        <translation>the folder is not there</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="43"/>
        <source>al posto della cartella c&apos;è un file</source>
        <translation>there is a file where the folder should be</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="45"/>
        <location filename="../../curate/ReasonTexts.cpp" line="103"/>
        <source>c&apos;è già un file con quel nome</source>
        <translation>there is already a file with that name</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="47"/>
        <source>al posto del file c&apos;è una cartella</source>
        <translation>there is a folder where the file should be</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="49"/>
        <source>il sistema ha dato l&apos;errore %1</source>
        <translation>the system gave error %1</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="67"/>
        <source>una parola non può contenere «%1»</source>
        <translation>a word cannot hold “%1”</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="74"/>
        <source>una parola non può cominciare o finire con uno spazio o un trattino</source>
        <translation>a word cannot begin or end with a space or a hyphen</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="91"/>
        <source>«%1»</source>
        <extracomment>The quotation marks of the language around a word.</extracomment>
        <translation>“%1”</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="92"/>
        <source>la parola c&apos;è già, divisa in un altro modo: %1</source>
        <translation>the word is there already, split another way: %1</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="110"/>
        <source>la cartella non si riesce a creare</source>
        <translation>the folder cannot be created</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="113"/>
        <source>il file non si riesce a scrivere</source>
        <translation>the file cannot be written</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="115"/>
        <source>il file non si riesce a togliere</source>
        <translation>the file cannot be removed</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="117"/>
        <source>un file è stato cambiato nel frattempo</source>
        <translation>a file has been changed since</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="123"/>
        <source>la foto è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>the photo is too large: %1 × %2 pixels, more than 64 megapixels</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="132"/>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>the picture is too large: %1 × %2 pixels, more than 64 megapixels</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="135"/>
        <source>non è un file JPEG</source>
        <translation>it is not a JPEG file</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="137"/>
        <source>il file JPEG è incompleto</source>
        <translation>the JPEG file is incomplete</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="139"/>
        <source>il gioco non sa mostrare i colori di questa JPEG (CMYK)</source>
        <translation>the game cannot show the colours of this JPEG (CMYK)</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="141"/>
        <source>il file JPEG è rovinato</source>
        <translation>the JPEG file is damaged</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="143"/>
        <source>manca il trattino tra la prima sillaba e il resto</source>
        <translation>there is no hyphen between the first syllable and the rest</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="145"/>
        <source>dopo il trattino c&apos;è di nuovo «.jpg»: il resto si ferma lì</source>
        <translation>“.jpg” comes again after the hyphen: the rest stops there</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="147"/>
        <source>prima sillaba, trattino e resto non scrivono la parola «%1»</source>
        <translation>first syllable, hyphen and rest do not spell the word “%1”</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="151"/>
        <source>la parola non ha nessuna lettera</source>
        <translation>the word has no letter</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="157"/>
        <source>una parola non può avere due spazi o trattini di seguito</source>
        <translation>a word cannot have two spaces or hyphens in a row</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="165"/>
        <source>il file della voce non è un WAV che il gioco sa suonare</source>
        <translation>the voice file is not a WAV the game can play</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="167"/>
        <source>mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen della lingua</source>
        <translation>the rules to split this language&apos;s syllables are missing (%1): install the language&apos;s hyphen package</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="171"/>
        <source>qualcosa non ha funzionato</source>
        <translation>something went wrong</translation>
    </message>
</context>
<context>
    <name>RecordFaultText</name>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="16"/>
        <source>il server del registro non risponde</source>
        <translation>the record&apos;s server does not answer</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="18"/>
        <source>il registro è rovinato, o il suo file non è un registro</source>
        <translation>the record is damaged, or its file is not a record</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="20"/>
        <source>il registro non si può scrivere</source>
        <translation>the record cannot be written</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="22"/>
        <source>un altro programma sta usando il registro</source>
        <translation>another program is using the record</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="24"/>
        <source>il disco del registro è pieno</source>
        <translation>the record&apos;s disk is full</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="26"/>
        <source>il registro ha rifiutato: permessi, versione o impostazioni</source>
        <translation>the record refused: rights, version or settings</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="40"/>
        <source>non si può leggere il file delle impostazioni del registro %1</source>
        <translation>the record&apos;s settings file %1 cannot be read</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="42"/>
        <source>il file delle impostazioni del registro %1 ha un errore alla riga %2</source>
        <translation>the record&apos;s settings file %1 has a mistake on line %2</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="44"/>
        <source>nel file delle impostazioni del registro %1, «%2» sta fuori dalla sezione [postgresql]</source>
        <translation>in the record&apos;s settings file %1, “%2” stands outside the [postgresql] section</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="47"/>
        <source>il file delle impostazioni del registro %1 contiene una password, che va nel file delle password</source>
        <translation>the record&apos;s settings file %1 holds a password, which belongs in the password file</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="51"/>
        <source>il file delle impostazioni del registro %1 ha una voce sconosciuta, «%2»</source>
        <translation>the record&apos;s settings file %1 has an unknown entry, “%2”</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="54"/>
        <source>nel file delle impostazioni del registro %1, il nome del database «%2» contiene «=»</source>
        <translation>in the record&apos;s settings file %1, the database name “%2” holds “=”</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="57"/>
        <source>nel file delle impostazioni del registro %1 manca «%2»</source>
        <translation>the record&apos;s settings file %1 lacks “%2”</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="62"/>
        <source>il registro ha dato un errore</source>
        <translation>the record gave an error</translation>
    </message>
</context>
<context>
    <name>SplitEditor</name>
    <message>
        <location filename="../SplitEditor.cpp" line="26"/>
        <source>Divisione della prima sillaba</source>
        <translation>End of the first syllable</translation>
    </message>
    <message>
        <location filename="../SplitEditor.cpp" line="27"/>
        <source>Fai clic tra due lettere, oppure usa le frecce sinistra e destra, per spostare la fine della prima sillaba</source>
        <translation>Click between two letters, or use the Left and Right arrows, to move the end of the first syllable</translation>
    </message>
    <message>
        <location filename="../SplitEditor.cpp" line="157"/>
        <source>nessuna parola</source>
        <translation>no word</translation>
    </message>
</context>
<context>
    <name>StartLanguageSetting</name>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="19"/>
        <source>Il gioco si apre in:</source>
        <translation>The game opens in:</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="21"/>
        <source>Lingua all&apos;avvio del gioco</source>
        <translation>Language the game starts in</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="24"/>
        <source>come il programma</source>
        <translation>as designed</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="57"/>
        <source>Scelta non salvata: le impostazioni non si possono scrivere.</source>
        <translation>Not saved: the settings cannot be written.</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderPanel</name>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="76"/>
        <source>Microfono</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="77"/>
        <source>Il microfono da cui registrare</source>
        <translation>The microphone to record from</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="80"/>
        <source>Ascolta</source>
        <translation>Play</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="82"/>
        <location filename="../VoiceRecorderPanel.cpp" line="83"/>
        <source>Ascolta la voce registrata</source>
        <translation>Play the recorded voice</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="84"/>
        <source>Elimina</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="86"/>
        <source>Elimina la voce registrata</source>
        <translation>Delete the recorded voice</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="87"/>
        <source>Elimina la voce registrata: il gioco tornerà alla voce sintetica</source>
        <translation>Delete the recorded voice: the game will go back to the synthetic voice</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="93"/>
        <source>Stato della voce</source>
        <translation>Voice status</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="142"/>
        <source>Microfono del sistema</source>
        <translation>System microphone</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="198"/>
        <source>Il microfono non si è aperto. Controlla che sia collegato e che nessun altro programma lo stia usando.</source>
        <translation>The microphone could not be opened. Check that it is connected and that no other program is using it.</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="204"/>
        <source>Registrazione in corso: di&apos; la parola e premi Ferma (al massimo %n secondi).</source>
        <translation>
            <numerusform>Recording: say the word and press Stop (at most %n second).</numerusform>
            <numerusform>Recording: say the word and press Stop (at most %n seconds).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="223"/>
        <source>Il microfono ha smesso di registrare: la voce non è stata salvata.</source>
        <translation>The microphone stopped recording: the voice was not saved.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="239"/>
        <source>Non si è sentito niente: la voce non è stata salvata. Il microfono è acceso?</source>
        <translation>Nothing was heard: the voice was not saved. Is the microphone on?</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="242"/>
        <source>La registrazione è troppo breve: la voce non è stata salvata. Riprova.</source>
        <translation>The recording is too short: the voice was not saved. Try again.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="251"/>
        <source>Impossibile salvare la voce: %1</source>
        <translation>Cannot save the voice: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="255"/>
        <source>La registrazione si è fermata dopo %n secondi: voce salvata.</source>
        <translation>
            <numerusform>Recording stopped after %n second: voice saved.</numerusform>
            <numerusform>Recording stopped after %n seconds: voice saved.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="256"/>
        <source>Voce salvata.</source>
        <translation>Voice saved.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="276"/>
        <source>Impossibile ascoltare la voce: %1</source>
        <translation>Cannot play the voice: %1</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="287"/>
        <source>Impossibile eliminare la voce: %1</source>
        <translation>Cannot delete the voice: %1</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="290"/>
        <source>Voce eliminata.</source>
        <translation>Voice deleted.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="302"/>
        <source>&amp;Ferma</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="302"/>
        <source>&amp;Registra</source>
        <translation>&amp;Record</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="311"/>
        <source>Registra la voce della parola (al massimo %n secondi; Ctrl+R)</source>
        <translation>
            <numerusform>Record the voice of the word (at most %n second; Ctrl+R)</numerusform>
            <numerusform>Record the voice of the word (at most %n seconds; Ctrl+R)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="304"/>
        <source>Ferma e salva la registrazione</source>
        <translation>Stop and save the recording</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="304"/>
        <source>Registra la voce</source>
        <translation>Record the voice</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="306"/>
        <source>Ferma e salva la registrazione (Ctrl+R)</source>
        <translation>Stop and save the recording (Ctrl+R)</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="308"/>
        <location filename="../VoiceRecorderPanel.cpp" line="333"/>
        <source>Nessun microfono trovato: collega un microfono per registrare la voce.</source>
        <translation>No microphone found: connect a microphone to record the voice.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="327"/>
        <source>Scegli una parola per registrarne la voce.</source>
        <translation>Choose a word to record its voice.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="329"/>
        <source>Voce registrata.</source>
        <translation>Voice recorded.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="331"/>
        <source>Nessuna voce registrata: il gioco legge la parola con la voce sintetica.</source>
        <translation>No voice recorded: the game reads the word with the synthetic voice.</translation>
    </message>
</context>
<context>
    <name>WaitingPhoto</name>
    <message>
        <location filename="../../curate/WaitingPhoto.cpp" line="21"/>
        <source>Immagine non leggibile, non aggiunta: «%1»: %2.</source>
        <translation>Picture not readable, not added: “%1”: %2.</translation>
    </message>
</context>
<context>
    <name>WordEditorPane</name>
    <message>
        <location filename="../WordEditorPane.cpp" line="30"/>
        <source>Immagine della parola</source>
        <translation>Picture of the word</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="33"/>
        <source>Parola</source>
        <translation>Word</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="34"/>
        <source>Scrivi la parola</source>
        <translation>Type the word</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="40"/>
        <source>Nome del file</source>
        <translation>File name</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="44"/>
        <source>&amp;Parola:</source>
        <translation>&amp;Word:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="47"/>
        <source>S&amp;illaba:</source>
        <translation>S&amp;yllable:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="50"/>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="52"/>
        <source>Voce</source>
        <translation>Voice</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="53"/>
        <source>Voce registrata</source>
        <translation>Recorded voice</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="60"/>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="61"/>
        <source>Salva la parola</source>
        <translation>Save the word</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="62"/>
        <source>Salva la parola (Ctrl+S)</source>
        <translation>Save the word (Ctrl+S)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="64"/>
        <source>&amp;Tralascia</source>
        <translation>S&amp;kip</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="65"/>
        <source>Tralascia questa foto</source>
        <translation>Skip this photo</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="66"/>
        <source>Tralascia questa foto senza salvarla</source>
        <translation>Skip this photo without saving it</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="85"/>
        <source>Modifica della parola</source>
        <translation>Editing the word</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="119"/>
        <source>Nuova foto (%1 in attesa di essere salvate)</source>
        <translation>New photo (%1 waiting to be saved)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="119"/>
        <source>Nuova foto</source>
        <translation>New photo</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="126"/>
        <source>Il gioco non riesce a mostrare questa immagine: premi Salva per farne una JPEG, con lo stesso nome</source>
        <translation>The game cannot show this picture: press Save to make it a JPEG, under the same name</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="128"/>
        <source>Parola salvata: cambia la parola o la sillaba e salva per rinominarla</source>
        <translation>Saved word: change the word or the syllable and save to rename it</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="141"/>
        <source>Trascina qui una o più foto, oppure premi «Aggiungi foto…» (Ctrl+O)</source>
        <translation>Drop one or more photos here, or press “Add photos…” (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="197"/>
        <source>(nessun nome: %1)</source>
        <translation>(no name: %1)</translation>
    </message>
</context>
<context>
    <name>WordGrid</name>
    <message>
        <location filename="../WordGrid.cpp" line="76"/>
        <source>Il gioco non la propone mai</source>
        <translation>The game never deals it</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="80"/>
        <source>È un file %1, non JPEG: il gioco non la mostra. Premi Converti</source>
        <translation>A %1 file, not a JPEG: the game does not show it. Press Convert</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="83"/>
        <source>Il gioco non riesce a leggere questa JPEG. Premi Converti</source>
        <translation>The game cannot read this JPEG. Press Convert</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="85"/>
        <source>Non si legge come immagine: il gioco non la mostra</source>
        <translation>Not readable as a picture: the game does not show it</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="86"/>
        <source>Il gioco non riesce a mostrarla</source>
        <translation>The game cannot show it</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="88"/>
        <source>Immagine vuota: il gioco non mostra nulla</source>
        <translation>Empty picture: the game shows nothing</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="90"/>
        <source>Sostituita da una tua immagine</source>
        <translation>Replaced by a picture of yours</translation>
    </message>
</context>
<context>
    <name>WordLanguageBar</name>
    <message>
        <location filename="../WordLanguageBar.cpp" line="13"/>
        <source>&amp;Parole in:</source>
        <translation>&amp;Words in:</translation>
    </message>
    <message>
        <location filename="../WordLanguageBar.cpp" line="15"/>
        <source>Lingua delle parole mostrate</source>
        <translation>Language of the words shown</translation>
    </message>
</context>
<context>
    <name>WordsController</name>
    <message>
        <location filename="../../curate/WordsController.cpp" line="240"/>
        <source>«%1» e «%2» danno la stessa parola «%3»: cambia la parola di una delle due, altrimenti la seconda chiederà di sostituire la prima.</source>
        <translation>“%1” and “%2” give the same word “%3”: change the word of one of them, or the second will ask to replace the first.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="251"/>
        <source>Scrivi la parola di ogni foto, controlla la sillaba e premi Salva.</source>
        <translation>Type the word of each photo, check the syllable and press Save.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="270"/>
        <source>Nessuna foto in questa cartella.</source>
        <translation>No photos in this folder.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="279"/>
        <source>Salvate dalla cartella: %1.</source>
        <translation>Saved from the folder: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="281"/>
        <source>Foto che aspettano la loro parola: %1. Scrivi la parola di ognuna e premi Salva.</source>
        <translation>Photos waiting for their word: %1. Type the word of each and press Save.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="293"/>
        <source>Questa parola non può dare il nome a un&apos;immagine: %1</source>
        <translation>This word cannot name a picture: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="352"/>
        <source>Immagine non convertita, il file è com&apos;era: %1</source>
        <translation>Picture not converted, the file is as it was: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="357"/>
        <location filename="../../curate/WordsController.cpp" line="428"/>
        <source>Ora «%1» è una JPEG: il gioco la mostra.</source>
        <translation>“%1” is now a JPEG: the game shows it.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="401"/>
        <source>«%1»: %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="417"/>
        <source>Nessuna immagine da convertire.</source>
        <translation>No pictures to convert.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="430"/>
        <source>Ora sono JPEG e il gioco le mostra: %1.</source>
        <translation>Now JPEGs, and the game shows them: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="432"/>
        <source>Non tutte le immagini sono state convertite; quelle non convertite sono rimaste com&apos;erano. %1</source>
        <translation>Not every picture was converted; those that were not are as they were. %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="440"/>
        <source>Scrivi la parola prima di salvare.</source>
        <translation>Type the word before saving.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="458"/>
        <source>Esiste già una parola «%1». Vuoi sostituire la sua immagine con questa foto?</source>
        <translation>There is already a word “%1”. Replace its picture with this photo?</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="459"/>
        <source>Non salvata: «%1» resta com&apos;era.</source>
        <translation>Not saved: “%1” stays as it was.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="459"/>
        <source>Parola non salvata, nessun file è cambiato: %1</source>
        <translation>Word not saved, no file has changed: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="465"/>
        <source>Salvata «%1» tra le tue parole.</source>
        <translation>Saved “%1” among your words.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="475"/>
        <source>Nessuna modifica da salvare.</source>
        <translation>Nothing to save.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="488"/>
        <source>Esiste già una parola «%1». Vuoi sostituirla con «%2»?</source>
        <translation>There is already a word “%1”. Replace it with “%2”?</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="489"/>
        <source>Non rinominata: le due parole restano com&apos;erano.</source>
        <translation>Not renamed: both words stay as they were.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="490"/>
        <source>Parola non rinominata, nessun file è cambiato: %1</source>
        <translation>Word not renamed, no file has changed: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="497"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>“%1” is now called “%2”.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="504"/>
        <source>Foto tralasciata: %1</source>
        <translation>Photo skipped: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="518"/>
        <location filename="../../curate/WordsController.cpp" line="637"/>
        <source>Scegli prima una delle tue parole.</source>
        <translation>Choose one of your words first.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="528"/>
        <source>Parola non rimossa, nessun file è cambiato: %1</source>
        <translation>Word not removed, no file has changed: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="535"/>
        <source>Rimossa «%1». Ctrl+Z la rimette.</source>
        <translation>Removed “%1”. Ctrl+Z puts it back.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="575"/>
        <source>Non c&apos;è nessuna modifica da annullare.</source>
        <translation>There is no change to undo.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="596"/>
        <source>Non c&apos;è nessuna modifica da rifare.</source>
        <translation>There is no change to redo.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="633"/>
        <source>Salva o tralascia prima le foto nuove.</source>
        <translation>Save or skip the new photos first.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="640"/>
        <source>Cambia la parola o sposta la sillaba, poi premi Salva.</source>
        <translation>Change the word or move the syllable, then press Save.</translation>
    </message>
</context>
<context>
    <name>WordsWindow</name>
    <message>
        <location filename="../WordsWindow.cpp" line="44"/>
        <source>Sostituire la parola?</source>
        <translation>Replace the word?</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="89"/>
        <source>Le mie parole — Quendo</source>
        <translation>My words — Quendo</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="95"/>
        <source>Messaggi</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="119"/>
        <source>Parole e bambini</source>
        <translation>Words and children</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="120"/>
        <source>Scelta della pagina</source>
        <translation>Choice of page</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="121"/>
        <source>Parole</source>
        <translation>Words</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="122"/>
        <source>Bambini</source>
        <translation>Children</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="162"/>
        <location filename="../WordsWindow.cpp" line="170"/>
        <source>Le mie parole</source>
        <translation>My words</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="164"/>
        <source>Parole del gioco, solo da guardare</source>
        <translation>The game&apos;s words, to look at only</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="168"/>
        <source>Elenchi delle parole</source>
        <translation>Word lists</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="169"/>
        <source>Scelta dell&apos;elenco</source>
        <translation>Choice of list</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="171"/>
        <source>Parole del gioco</source>
        <translation>The game&apos;s words</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="173"/>
        <source>&amp;Aggiungi foto…</source>
        <translation>&amp;Add photos…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="174"/>
        <source>Aggiungi foto</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="175"/>
        <source>Scegli una o più foto da trasformare in parole (Ctrl+O)</source>
        <translation>Choose one or more photos to turn into words (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="176"/>
        <source>Aggiungi &amp;cartella…</source>
        <translation>Add &amp;folder…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="177"/>
        <source>Aggiungi tutte le foto di una cartella</source>
        <translation>Add all the photos of a folder</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="178"/>
        <source>Tutte le foto di una cartella: quelle col nome di una parola diventano subito parole, le altre aspettano che tu scriva la parola</source>
        <translation>All the photos of a folder: those named after a word become words at once, the others wait for you to type the word</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="180"/>
        <source>Ri&amp;nomina</source>
        <translation>Re&amp;name</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="181"/>
        <source>Rinomina la parola scelta</source>
        <translation>Rename the chosen word</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="182"/>
        <source>Cambia la parola o la sillaba della parola scelta (F2)</source>
        <translation>Change the word or the syllable of the chosen word (F2)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="183"/>
        <source>Ri&amp;muovi</source>
        <translation>Re&amp;move</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="184"/>
        <source>Ann&amp;ulla</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="185"/>
        <source>Annulla l&apos;ultima modifica</source>
        <translation>Undo the last change</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="186"/>
        <source>Annulla l&apos;ultima modifica alle parole, una alla volta fino alla prima (Ctrl+Z)</source>
        <translation>Undo the last change to the words, one at a time back to the first (Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="187"/>
        <source>Rip&amp;eti</source>
        <translation>Re&amp;do</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="188"/>
        <source>Ripeti la modifica annullata</source>
        <translation>Redo the change undone</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="189"/>
        <source>Rifà l&apos;ultima modifica annullata (Ctrl+Maiusc+Z o Ctrl+Y)</source>
        <translation>Redo the last change undone (Ctrl+Shift+Z or Ctrl+Y)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="191"/>
        <source>Con&amp;verti</source>
        <translation>Con&amp;vert</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="192"/>
        <source>Converti le immagini che il gioco non mostra</source>
        <translation>Convert the pictures the game does not show</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="193"/>
        <source>Trasforma in JPEG, con lo stesso nome, le tue immagini che il gioco non riesce a mostrare (Ctrl+Z le rimette com&apos;erano)</source>
        <translation>Makes JPEGs, under the same names, of your pictures the game cannot show (Ctrl+Z puts them back as they were)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="378"/>
        <source>Togli la foto nuova senza salvarla</source>
        <translation>Take away the new photo without saving it</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="379"/>
        <source>Toglie la foto nuova senza salvarla: nessuna parola cambia (Canc)</source>
        <translation>Takes away the new photo without saving it: no word changes (Delete)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="381"/>
        <source>Rimuovi la parola scelta</source>
        <translation>Remove the chosen word</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="382"/>
        <source>Rimuove l&apos;immagine e la voce della parola scelta (Canc)</source>
        <translation>Removes the picture and the voice of the chosen word (Delete)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="334"/>
        <source>Le mie parole (%1)</source>
        <translation>My words (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="337"/>
        <source>Parole del gioco (%1)</source>
        <translation>The game&apos;s words (%1)</translation>
    </message>
</context>
</TS>
