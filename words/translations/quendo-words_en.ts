<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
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
    <name>WordEditorPane</name>
    <message>
        <location filename="../WordEditorPane.cpp" line="34"/>
        <source>Immagine della parola</source>
        <translation>Picture of the word</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="37"/>
        <source>Parola</source>
        <translation>Word</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="38"/>
        <source>Scrivi la parola</source>
        <translation>Type the word</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="43"/>
        <source>Nome del file</source>
        <translation>File name</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="47"/>
        <source>&amp;Parola:</source>
        <translation>&amp;Word:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="50"/>
        <source>S&amp;illaba:</source>
        <translation>S&amp;yllable:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="53"/>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="60"/>
        <source>Voce</source>
        <translation>Voice</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="61"/>
        <source>Voce registrata</source>
        <translation>Recorded voice</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="64"/>
        <source>&amp;Salva</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="65"/>
        <source>Salva la parola</source>
        <translation>Save the word</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="66"/>
        <source>Salva la parola (Ctrl+S)</source>
        <translation>Save the word (Ctrl+S)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="68"/>
        <source>&amp;Tralascia</source>
        <translation>S&amp;kip</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="69"/>
        <source>Tralascia questa foto</source>
        <translation>Skip this photo</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="70"/>
        <source>Tralascia questa foto senza salvarla</source>
        <translation>Skip this photo without saving it</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="89"/>
        <source>Modifica della parola</source>
        <translation>Editing the word</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="121"/>
        <source>Nuova foto (%1 in attesa di essere salvate)</source>
        <translation>New photo (%1 waiting to be saved)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="121"/>
        <source>Nuova foto</source>
        <translation>New photo</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="127"/>
        <source>Parola salvata: cambia la parola o la sillaba e salva per rinominarla</source>
        <translation>Saved word: change the word or the syllable and save to rename it</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="140"/>
        <source>Trascina qui una o più foto, oppure premi «Aggiungi foto…» (Ctrl+O)</source>
        <translation>Drop one or more photos here, or press “Add photos…” (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="187"/>
        <source>(nessun nome: %1)</source>
        <translation>(no name: %1)</translation>
    </message>
</context>
<context>
    <name>WordGrid</name>
    <message>
        <location filename="../WordGrid.cpp" line="85"/>
        <source>Il gioco non la propone mai</source>
        <translation>The game never deals it</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="87"/>
        <source>Il gioco non riesce a mostrarla</source>
        <translation>The game cannot show it</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="89"/>
        <source>Immagine vuota: il gioco non mostra nulla</source>
        <translation>Empty picture: the game shows nothing</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="91"/>
        <source>Sostituita da una tua immagine</source>
        <translation>Replaced by a picture of yours</translation>
    </message>
</context>
<context>
    <name>WordsWindow</name>
    <message>
        <location filename="../WordsWindow.cpp" line="55"/>
        <source>Sostituire la parola?</source>
        <translation>Replace the word?</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="76"/>
        <source>Le mie parole — Quendo</source>
        <translation>My words — Quendo</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="81"/>
        <source>Messaggi</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="121"/>
        <location filename="../WordsWindow.cpp" line="129"/>
        <source>Le mie parole</source>
        <translation>My words</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="123"/>
        <source>Parole del gioco, solo da guardare</source>
        <translation>The game&apos;s words, to look at only</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="127"/>
        <source>Elenchi delle parole</source>
        <translation>Word lists</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="128"/>
        <source>Scelta dell&apos;elenco</source>
        <translation>Choice of list</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="130"/>
        <source>Parole del gioco</source>
        <translation>The game&apos;s words</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="132"/>
        <source>&amp;Aggiungi foto…</source>
        <translation>&amp;Add photos…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="133"/>
        <source>Aggiungi foto</source>
        <translation>Add photos</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="134"/>
        <source>Scegli una o più foto da trasformare in parole (Ctrl+O)</source>
        <translation>Choose one or more photos to turn into words (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="135"/>
        <source>Ri&amp;nomina</source>
        <translation>Re&amp;name</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="136"/>
        <source>Rinomina la parola scelta</source>
        <translation>Rename the chosen word</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="137"/>
        <source>Cambia la parola o la sillaba della parola scelta (F2)</source>
        <translation>Change the word or the syllable of the chosen word (F2)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="138"/>
        <source>&amp;Rimuovi</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="139"/>
        <source>Rimuovi la parola scelta</source>
        <translation>Remove the chosen word</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="140"/>
        <source>Rimuove l&apos;immagine e la voce della parola scelta (Canc)</source>
        <translation>Removes the picture and the voice of the chosen word (Delete)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="141"/>
        <source>Ann&amp;ulla rimozione</source>
        <translation>&amp;Undo removal</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="142"/>
        <source>Annulla l&apos;ultima rimozione</source>
        <translation>Undo the last removal</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="143"/>
        <source>Rimette l&apos;ultima parola rimossa (Ctrl+Z)</source>
        <translation>Puts back the last word removed (Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="214"/>
        <source>Le mie parole (%1)</source>
        <translation>My words (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="215"/>
        <source>Parole del gioco (%1)</source>
        <translation>The game&apos;s words (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="280"/>
        <source>Scegli le foto</source>
        <translation>Choose the photos</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="281"/>
        <source>Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG);;Tutti i file (*)</source>
        <translation>Pictures (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG);;All files (*)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="296"/>
        <source>Immagine non leggibile, non aggiunta: %1</source>
        <translation>Picture not readable, not added: %1</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="308"/>
        <source>«%1» e «%2» danno la stessa parola «%3»: cambia la parola di una delle due, altrimenti la seconda chiederà di sostituire la prima.</source>
        <translation>“%1” and “%2” give the same word “%3”: change the word of one of them, or the second will ask to replace the first.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="317"/>
        <source>Scrivi la parola di ogni foto, controlla la sillaba e premi Salva.</source>
        <translation>Type the word of each photo, check the syllable and press Save.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="340"/>
        <source>Scrivi la parola prima di salvare.</source>
        <translation>Type the word before saving.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="348"/>
        <location filename="../WordsWindow.cpp" line="386"/>
        <source>Questa parola non può dare il nome a un&apos;immagine: %1</source>
        <translation>This word cannot name a picture: %1</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="359"/>
        <source>Esiste già una parola «%1». Vuoi sostituire la sua immagine con questa foto?</source>
        <translation>There is already a word “%1”. Replace its picture with this photo?</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="361"/>
        <source>Non salvata: «%1» resta com&apos;era.</source>
        <translation>Not saved: “%1” stays as it was.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="367"/>
        <source>Parola non salvata, nessun file è cambiato: %1</source>
        <translation>Word not saved, no file has changed: %1</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="376"/>
        <source>Salvata «%1» tra le tue parole.</source>
        <translation>Saved “%1” among your words.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="390"/>
        <source>Nessuna modifica da salvare.</source>
        <translation>Nothing to save.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="397"/>
        <source>Esiste già una parola «%1». Vuoi sostituirla con «%2»?</source>
        <translation>There is already a word “%1”. Replace it with “%2”?</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="398"/>
        <source>Non rinominata: le due parole restano com&apos;erano.</source>
        <translation>Not renamed: both words stay as they were.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="404"/>
        <source>Parola non rinominata, nessun file è cambiato: %1</source>
        <translation>Word not renamed, no file has changed: %1</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="414"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>“%1” is now called “%2”.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="421"/>
        <source>Foto tralasciata: %1</source>
        <translation>Photo skipped: %1</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="430"/>
        <location filename="../WordsWindow.cpp" line="477"/>
        <source>Scegli prima una delle tue parole.</source>
        <translation>Choose one of your words first.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="436"/>
        <source>Parola non rimossa, nessun file è cambiato: %1</source>
        <translation>Word not removed, no file has changed: %1</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="440"/>
        <source>Rimossa «%1». Ctrl+Z la rimette.</source>
        <translation>Removed “%1”. Ctrl+Z puts it back.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="446"/>
        <source>Non c&apos;è nessuna rimozione da annullare.</source>
        <translation>There is no removal to undo.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="453"/>
        <source>Non posso rimettere «%1»: nel frattempo è stata salvata una parola con lo stesso nome.</source>
        <translation>Cannot put back “%1”: a word with the same name has been saved since.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="457"/>
        <source>Non posso rimettere «%1»: %2</source>
        <translation>Cannot put back “%1”: %2</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="467"/>
        <source>«%1» è di nuovo tra le tue parole.</source>
        <translation>“%1” is among your words again.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="473"/>
        <source>Salva o tralascia prima le foto nuove.</source>
        <translation>Save or skip the new photos first.</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="482"/>
        <source>Cambia la parola o sposta la sillaba, poi premi Salva.</source>
        <translation>Change the word or move the syllable, then press Save.</translation>
    </message>
</context>
</TS>
