<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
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
        <translation>Graphique des mots connus</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="57"/>
        <source>Grafico delle giuste al primo colpo</source>
        <translation>Graphique des réussites du premier coup</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Settimana</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Parole incontrate</source>
        <translation>Mots rencontrés</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Conosciute</source>
        <translation>Connus</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Ancora sbagliate</source>
        <translation>Encore ratés</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Partite</source>
        <translation>Parties</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="59"/>
        <source>Tempo</source>
        <translation>Temps</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="60"/>
        <source>Settimana per settimana</source>
        <translation>Semaine après semaine</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Parola</source>
        <translation>Mot</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>A che punto</source>
        <translation>Où il en est</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Giuste al primo colpo</source>
        <translation>Réussis du premier coup</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="62"/>
        <source>Sillabe sbagliate messe sulla parola</source>
        <translation>Mauvaises syllabes posées sur le mot</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="63"/>
        <source>Parola per parola</source>
        <translation>Mot par mot</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="81"/>
        <source>%1: %2 parole incontrate, %3 conosciute, %4 ancora sbagliate; %5 partite, %6</source>
        <translation>%1 : %2 mots rencontrés, %3 connus, %4 encore ratés ; %5 parties, %6</translation>
    </message>
</context>
<context>
    <name>ChildrenTab</name>
    <message>
        <location filename="../ChildrenTab.cpp" line="33"/>
        <source>Rimuovere il bambino?</source>
        <translation>Retirer l&apos;enfant ?</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="80"/>
        <source>Messaggi sui bambini</source>
        <translation>Messages sur les enfants</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="84"/>
        <source>Giochi in attesa del server</source>
        <translation>Parties en attente du serveur</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="88"/>
        <source>Bambini</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="98"/>
        <source>Nome del bambino</source>
        <translation>Prénom de l&apos;enfant</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="99"/>
        <source>Solo il nome, per esempio Giulia</source>
        <translation>Le prénom seulement, par exemple Julie</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="102"/>
        <source>Immagine del bambino</source>
        <translation>Image de l&apos;enfant</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="106"/>
        <source>Aggiungi &amp;bambino</source>
        <translation>Ajouter un &amp;enfant</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="107"/>
        <source>Aggiungi bambino</source>
        <translation>Ajouter un enfant</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="108"/>
        <source>Aggiunge un bambino con il nome scritto e l&apos;immagine scelta</source>
        <translation>Ajoute un enfant avec le prénom tapé et l&apos;image choisie</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="109"/>
        <source>&amp;Salva nome e immagine</source>
        <translation>&amp;Enregistrer prénom et image</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="110"/>
        <source>Salva nome e immagine del bambino scelto</source>
        <translation>Enregistrer le prénom et l&apos;image de l&apos;enfant choisi</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="111"/>
        <source>Dà al bambino scelto il nome scritto e l&apos;immagine scelta</source>
        <translation>Donne à l&apos;enfant choisi le prénom tapé et l&apos;image choisie</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="112"/>
        <source>Rimuovi bambino</source>
        <translation>Retirer l&apos;enfant</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="113"/>
        <source>Rimuovi il bambino scelto</source>
        <translation>Retirer l&apos;enfant choisi</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="114"/>
        <source>Toglie il bambino scelto e tutti i suoi giochi registrati</source>
        <translation>Retire l&apos;enfant choisi et toutes ses parties enregistrées</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="117"/>
        <source>&amp;Nome:</source>
        <translation>&amp;Prénom :</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="126"/>
        <source>Immagine (i bambini che non leggono ancora si riconoscono da questa):</source>
        <translation>Image (les enfants qui ne lisent pas encore se reconnaissent à elle) :</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="213"/>
        <source>Le impostazioni del registro non si leggono: %1</source>
        <translation>Les réglages du registre sont illisibles : %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="221"/>
        <source>I bambini non si leggono: %1</source>
        <translation>Les enfants sont illisibles : %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="228"/>
        <source>%1, con l&apos;immagine %2</source>
        <translation>%1, avec l&apos;image %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="245"/>
        <source>Tutti i giochi di questo computer sono sul server della scuola.</source>
        <translation>Toutes les parties de cet ordinateur sont sur le serveur de l&apos;école.</translation>
    </message>
    <message numerus="yes">
        <location filename="../ChildrenTab.cpp" line="246"/>
        <source>%n eventi di gioco aspettano il server della scuola su questo computer: partiranno da soli quando il server risponde.</source>
        <translation>
            <numerusform>%n événement de jeu attend le serveur de l&apos;école sur cet ordinateur : il partira tout seul quand le serveur répondra.</numerusform>
            <numerusform>%n événements de jeu attendent le serveur de l&apos;école sur cet ordinateur : ils partiront tout seuls quand le serveur répondra.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="250"/>
        <source>I giochi in attesa del server non si contano: %1</source>
        <translation>Impossible de compter les parties en attente du serveur : %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="290"/>
        <source>Il nome non va bene: %1</source>
        <translation>Ce prénom ne convient pas : %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="295"/>
        <source>C&apos;è già un bambino che si chiama %1.</source>
        <translation>Il y a déjà un enfant qui s&apos;appelle %1.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="319"/>
        <source>%1 non è stato aggiunto: %2</source>
        <translation>%1 n&apos;a pas été ajouté : %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="326"/>
        <source>%1 può giocare: la troverà con l&apos;immagine %2.</source>
        <translation>%1 peut jouer : l&apos;enfant se reconnaîtra à l&apos;image %2.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="340"/>
        <source>%1 non c&apos;è più nel registro.</source>
        <translation>%1 n&apos;est plus dans le registre.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="345"/>
        <source>%1 non è stato cambiato: %2</source>
        <translation>%1 n&apos;a pas été modifié : %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="349"/>
        <source>Salvato: %1 con l&apos;immagine %2.</source>
        <translation>Enregistré : %1 avec l&apos;image %2.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="358"/>
        <source>Rimuovere %1 e tutti i suoi giochi registrati? Non si può annullare.</source>
        <translation>Retirer %1 et toutes ses parties enregistrées ? Cela ne peut pas être annulé.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="363"/>
        <source>%1 non è stato rimosso: %2</source>
        <translation>%1 n&apos;a pas été retiré : %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="368"/>
        <source>%1 è stato rimosso con i suoi giochi.</source>
        <translation>%1 a été retiré avec ses parties.</translation>
    </message>
</context>
<context>
    <name>ClassGridView</name>
    <message>
        <location filename="../ClassGridView.cpp" line="41"/>
        <source>La classe, parola per parola</source>
        <translation>La classe, mot par mot</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="67"/>
        <source>conosciuta</source>
        <translation>connu</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="69"/>
        <source>da imparare</source>
        <translation>à apprendre</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="73"/>
        <source>non ancora incontrata</source>
        <translation>pas encore rencontré</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="83"/>
        <location filename="../ProgressExport.cpp" line="188"/>
        <source>Bambino</source>
        <translation>Enfant</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="83"/>
        <source>Conosciute</source>
        <translation>Connus</translation>
    </message>
</context>
<context>
    <name>EditTexts</name>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="37"/>
        <source>Annullato il salvataggio di «%1»: la foto aspetta di nuovo la sua parola.</source>
        <translation>Sauvegarde de « %1 » annulée : la photo attend de nouveau son mot.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="38"/>
        <source>«%1» ha di nuovo l&apos;immagine di prima; la foto aspetta di nuovo la sua parola.</source>
        <translation>« %1 » a de nouveau son image d&apos;avant ; la photo attend de nouveau son mot.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="41"/>
        <source>«%1» si chiama di nuovo «%2».</source>
        <translation>« %1 » s&apos;appelle de nouveau « %2 ».</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="43"/>
        <source>«%1» è di nuovo tra le tue parole.</source>
        <translation>« %1 » est de nouveau parmi vos mots.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="45"/>
        <source>La foto %1 aspetta di nuovo la sua parola.</source>
        <translation>La photo %1 attend de nouveau son mot.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="47"/>
        <source>La voce di «%1» è di nuovo quella di prima.</source>
        <translation>La voix de « %1 » est de nouveau celle d&apos;avant.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="49"/>
        <source>Le immagini convertite sono di nuovo com&apos;erano.</source>
        <translation>Les images converties sont de nouveau telles qu&apos;avant.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="51"/>
        <source>Tolte le parole salvate dalla cartella: %1.</source>
        <translation>Mots sauvegardés depuis le dossier retirés : %1.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="60"/>
        <source>Salvata di nuovo «%1» tra le tue parole.</source>
        <translation>« %1 » de nouveau sauvegardé parmi vos mots.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="62"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>« %1 » s&apos;appelle maintenant « %2 ».</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="64"/>
        <source>Rimossa di nuovo «%1».</source>
        <translation>« %1 » de nouveau supprimé.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="66"/>
        <source>Foto tralasciata: %1</source>
        <translation>Photo passée : %1</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="68"/>
        <source>Rifatta la modifica della voce di «%1».</source>
        <translation>Modification de la voix de « %1 » rétablie.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="70"/>
        <source>Immagini convertite di nuovo in JPEG.</source>
        <translation>Images de nouveau converties en JPEG.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="72"/>
        <source>Salvate di nuovo dalla cartella: %1.</source>
        <translation>De nouveau sauvegardés depuis le dossier : %1.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="83"/>
        <source>Non posso rimettere «%1»: nel frattempo è stata salvata una parola con lo stesso nome.</source>
        <translation>Impossible de remettre « %1 » : un mot du même nom a été sauvegardé entre-temps.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="85"/>
        <source>Non posso annullare: «%1» è cambiata nel frattempo.</source>
        <translation>Impossible d&apos;annuler : « %1 » a changé entre-temps.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="86"/>
        <source>Non posso rifare: «%1» è cambiata nel frattempo.</source>
        <translation>Impossible de rétablir : « %1 » a changé entre-temps.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="89"/>
        <source>Non posso annullare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</source>
        <translation>Impossible d&apos;annuler : %1. Les fichiers de « %2 » ne sont pas tous revenus comme avant.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="91"/>
        <source>Non posso rifare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</source>
        <translation>Impossible de rétablir : %1. Les fichiers de « %2 » ne sont pas tous revenus comme avant.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="93"/>
        <source>Non posso annullare, nessun file è cambiato: %1</source>
        <translation>Impossible d&apos;annuler, aucun fichier n&apos;a changé : %1</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="94"/>
        <source>Non posso rifare, nessun file è cambiato: %1</source>
        <translation>Impossible de rétablir, aucun fichier n&apos;a changé : %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../FileDialogs.cpp" line="44"/>
        <source>Scegli le foto</source>
        <translation>Choisir les photos</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="46"/>
        <source>Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)</source>
        <translation>Images (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="48"/>
        <source>Tutti i file (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="55"/>
        <source>Scegli la cartella delle foto</source>
        <translation>Choisir le dossier des photos</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <location filename="../HelpPage.cpp" line="26"/>
        <source>Aiuto — Le mie parole</source>
        <translation>Aide — Mes mots</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="28"/>
        <source>Aiuto</source>
        <translation>Aide</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="31"/>
        <source>Le tue parole per Quendo</source>
        <translation>Vos mots pour Quendo</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="32"/>
        <source>Ogni parola del gioco è una foto. Trascina qui le tue foto, oppure premi «Aggiungi foto…» (Ctrl+O) o «Aggiungi cartella…» per tutte le foto di una cartella.</source>
        <translation>Chaque mot du jeu est une photo. Faites glisser vos photos ici, ou appuyez sur « Ajouter des photos… » (Ctrl+O), ou sur « Ajouter un dossier… » pour toutes les photos d&apos;un dossier.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="34"/>
        <source>Scrivi la parola della foto. Il taglio divide la prima sillaba, che il bambino cerca nel gioco, dal resto della parola: spostalo con un clic o con le frecce se non è al posto giusto. Poi premi Salva (Ctrl+S).</source>
        <translation>Tapez le mot de la photo. La coupure sépare la première syllabe, que l&apos;enfant cherche dans le jeu, du reste du mot : déplacez-la d&apos;un clic ou avec les flèches si elle n&apos;est pas au bon endroit. Puis appuyez sur Enregistrer (Ctrl+S).</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="47"/>
        <source>sillaba da trovare: «%1»</source>
        <translation>syllabe à trouver : « %1 »</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="51"/>
        <source>Con «Registra» (Ctrl+R) il gioco dirà la parola con la tua voce invece che con la voce sintetica; accanto scegli il microfono.</source>
        <translation>Avec « Enregistrer la voix » (Ctrl+R), le jeu dira le mot avec votre voix au lieu de la voix de synthèse ; choisissez le micro à côté.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="53"/>
        <source>«Rimuovi» toglie ciò che vedi: la foto nuova, oppure la parola scelta. Ctrl+Z annulla ogni modifica, una dopo l&apos;altra; Ctrl+Maiusc+Z o Ctrl+Y la rifà.</source>
        <translation>« Supprimer » retire ce que vous voyez : la nouvelle photo, ou sinon le mot choisi. Ctrl+Z annule chaque modification, l&apos;une après l&apos;autre ; Ctrl+Maj+Z ou Ctrl+Y la rétablit.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="55"/>
        <source>Una parola segnata con ⚠ non va nel gioco così com&apos;è: fermati col mouse su di essa per sapere perché. «Converti» rende JPEG le immagini che il gioco non riesce a mostrare.</source>
        <translation>Un mot marqué ⚠ ne peut pas aller dans le jeu tel quel : posez la souris dessus pour savoir pourquoi. « Convertir » fait des JPEG des images que le jeu ne sait pas afficher.</translation>
    </message>
</context>
<context>
    <name>PhotoFolderAdding</name>
    <message>
        <location filename="../../curate/PhotoFolderAdding.cpp" line="65"/>
        <source>Parole non salvate, nessun file è cambiato: %1</source>
        <translation>Mots non sauvegardés, aucun fichier n&apos;a changé : %1</translation>
    </message>
    <message>
        <location filename="../../curate/PhotoFolderAdding.cpp" line="77"/>
        <source>«%1» non salvata: %2</source>
        <translation>« %1 » non sauvegardée : %2</translation>
    </message>
</context>
<context>
    <name>PracticeTab</name>
    <message>
        <location filename="../PracticeTab.cpp" line="59"/>
        <source>Tutte le parole</source>
        <translation>Tous les mots</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="60"/>
        <source>Le parole dei temi scelti:</source>
        <translation>Les mots des thèmes choisis :</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="61"/>
        <source>L&apos;esercizio si adatta al bambino</source>
        <translation>L&apos;exercice s&apos;adapte à l&apos;enfant</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="62"/>
        <source>Senza bambino scelto: dieci parole diverse in ogni partita</source>
        <translation>Sans enfant choisi : dix mots différents à chaque partie</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="67"/>
        <source>I bambini</source>
        <translation>Les enfants</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="68"/>
        <source>I temi del bambino</source>
        <translation>Les thèmes de l&apos;enfant</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="69"/>
        <source>I temi</source>
        <translation>Les thèmes</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="70"/>
        <source>Nome del tema</source>
        <translation>Nom du thème</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="71"/>
        <source>Le parole del tema</source>
        <translation>Les mots du thème</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="78"/>
        <source>Che cosa esercita il bambino</source>
        <translation>Ce que l&apos;enfant travaille</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="84"/>
        <source>Salva per il bambino</source>
        <translation>Enregistrer pour l&apos;enfant</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="88"/>
        <source>Temi</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="90"/>
        <source>Nuovo tema</source>
        <translation>Nouveau thème</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="91"/>
        <source>Salva il tema</source>
        <translation>Enregistrer le thème</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="92"/>
        <source>Togli il tema</source>
        <translation>Retirer le thème</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="112"/>
        <source>ESCI durante una partita:</source>
        <translation>SORTIR pendant une partie :</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="124"/>
        <location filename="../PracticeTab.cpp" line="132"/>
        <source>L&apos;impostazione non si può salvare</source>
        <translation>Le réglage ne peut pas être enregistré</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>chiude subito il gioco</source>
        <translation>ferme le jeu tout de suite</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>chiede prima «Vuoi uscire dal gioco?»</source>
        <translation>demande d&apos;abord « Veux-tu quitter le jeu ? »</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>è nascosto</source>
        <translation>est caché</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="137"/>
        <source>Il registro non risponde: %1</source>
        <translation>Le registre ne répond pas : %1</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="224"/>
        <source>Salvato per %1</source>
        <translation>Enregistré pour %1</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="255"/>
        <source>Il tema ha bisogno di un nome</source>
        <translation>Le thème a besoin d&apos;un nom</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="277"/>
        <source>Tema &quot;%1&quot; salvato</source>
        <translation>Thème « %1 » enregistré</translation>
    </message>
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <location filename="../ProgressCharts.cpp" line="42"/>
        <source>Parole conosciute, settimana per settimana</source>
        <translation>Mots connus, semaine après semaine</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="56"/>
        <source>Settimana</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="63"/>
        <source>Parole</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="75"/>
        <source>Giuste al primo colpo, partita per partita</source>
        <translation>Réussis du premier coup, partie après partie</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="85"/>
        <source>Partita</source>
        <translation>Partie</translation>
    </message>
</context>
<context>
    <name>ProgressTab</name>
    <message>
        <location filename="../ProgressTab.cpp" line="26"/>
        <source>Salva</source>
        <translation>Enregistrer</translation>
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
        <translation>Enfant</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Conosciute</source>
        <translation>Connus</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Da imparare</source>
        <translation>À apprendre</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="48"/>
        <source>I bambini</source>
        <translation>Les enfants</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="56"/>
        <source>La classe</source>
        <translation>La classe</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="57"/>
        <source>Pagina del bambino</source>
        <translation>Page de l&apos;enfant</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="65"/>
        <source>Aggiorna</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="66"/>
        <source>Parole difficili prima</source>
        <translation>Mots difficiles d&apos;abord</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="67"/>
        <source>Classe in PDF</source>
        <translation>Classe en PDF</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="68"/>
        <source>Classe in CSV</source>
        <translation>Classe en CSV</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="69"/>
        <source>Pagina in PDF</source>
        <translation>Page en PDF</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="73"/>
        <source>Pagina in CSV</source>
        <translation>Page en CSV</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="89"/>
        <source>Il registro non si può leggere: %1</source>
        <translation>Le registre ne peut pas être lu : %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../ProgressTab.cpp" line="133"/>
        <source>%n bambini, %1 parole nella classe</source>
        <translation>
            <numerusform>%n enfant, %1 mots dans la classe</numerusform>
            <numerusform>%n enfants, %1 mots dans la classe</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="175"/>
        <location filename="../ProgressTab.cpp" line="183"/>
        <location filename="../ProgressTab.cpp" line="191"/>
        <location filename="../ProgressTab.cpp" line="199"/>
        <source>Salvato %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="175"/>
        <location filename="../ProgressTab.cpp" line="183"/>
        <location filename="../ProgressTab.cpp" line="191"/>
        <location filename="../ProgressTab.cpp" line="199"/>
        <source>%1 non si può salvare: %2</source>
        <translation>%1 ne peut pas être enregistré : %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ProgressExport.cpp" line="59"/>
        <source>Il PDF non si può scrivere</source>
        <translation>Le PDF ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>QTabWidget</name>
    <message>
        <location filename="../TeacherPages.cpp" line="15"/>
        <source>Pagine dell&apos;insegnante</source>
        <translation>Pages de l&apos;enseignant</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="20"/>
        <source>Parole</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="21"/>
        <source>Progressi</source>
        <translation>Progrès</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="22"/>
        <source>Esercizio</source>
        <translation>Exercice</translation>
    </message>
</context>
<context>
    <name>ReasonTexts</name>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="149"/>
        <source>la parola è vuota</source>
        <translation>le mot est vide</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="64"/>
        <source>una parola non può contenere caratteri di controllo</source>
        <translation>un mot ne peut pas contenir de caractères de contrôle</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="66"/>
        <source>una parola non può cominciare con «.»</source>
        <translation>un mot ne peut pas commencer par « . »</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="73"/>
        <source>una parola non può cominciare con «-», che chiude la prima sillaba</source>
        <translation>un mot ne peut pas commencer par « - », qui termine la première syllabe</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="159"/>
        <source>la parola è troppo lunga per il nome di un file</source>
        <translation>le mot est trop long pour un nom de fichier</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="81"/>
        <source>scrivi la parola senza «.jpg»</source>
        <translation>tapez le mot sans « .jpg »</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="82"/>
        <source>il gioco non riuscirebbe a completare la sua riga</source>
        <translation>le jeu ne pourrait pas compléter sa ligne</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="119"/>
        <source>il file non c&apos;è più</source>
        <translation>le fichier n&apos;est plus là</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="121"/>
        <source>non è un file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="126"/>
        <source>non è un&apos;immagine di un formato conosciuto</source>
        <translation>ce n&apos;est pas une image d&apos;un format connu</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="128"/>
        <source>l&apos;immagine è rovinata o incompleta</source>
        <translation>l&apos;image est abîmée ou incomplète</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="108"/>
        <location filename="../../curate/ReasonTexts.cpp" line="130"/>
        <source>il file non si riesce a leggere</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="32"/>
        <source>non c&apos;è il permesso di scrivere o leggere nella cartella</source>
        <translation>il n&apos;y a pas le droit d&apos;écrire ou de lire dans le dossier</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="34"/>
        <source>la cartella è su un disco di sola lettura</source>
        <translation>le dossier est sur un disque en lecture seule</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="37"/>
        <source>il disco è pieno</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="39"/>
        <source>il file è troppo grande per il disco</source>
        <translation>le fichier est trop gros pour le disque</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="41"/>
        <source>la cartella non c&apos;è</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="43"/>
        <source>al posto della cartella c&apos;è un file</source>
        <translation>il y a un fichier à la place du dossier</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="45"/>
        <location filename="../../curate/ReasonTexts.cpp" line="103"/>
        <source>c&apos;è già un file con quel nome</source>
        <translation>il y a déjà un fichier de ce nom</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="47"/>
        <source>al posto del file c&apos;è una cartella</source>
        <translation>il y a un dossier à la place du fichier</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="49"/>
        <source>il sistema ha dato l&apos;errore %1</source>
        <translation>le système a donné l&apos;erreur %1</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="67"/>
        <source>una parola non può contenere «%1»</source>
        <translation>un mot ne peut pas contenir « %1 »</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="74"/>
        <source>una parola non può cominciare o finire con uno spazio o un trattino</source>
        <translation>un mot ne peut pas commencer ni finir par une espace ou un trait d&apos;union</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="91"/>
        <source>«%1»</source>
        <extracomment>The quotation marks of the language around a word.</extracomment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="92"/>
        <source>la parola c&apos;è già, divisa in un altro modo: %1</source>
        <translation>le mot existe déjà, coupé autrement : %1</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="110"/>
        <source>la cartella non si riesce a creare</source>
        <translation>le dossier ne peut pas être créé</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="113"/>
        <source>il file non si riesce a scrivere</source>
        <translation>le fichier ne peut pas être écrit</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="115"/>
        <source>il file non si riesce a togliere</source>
        <translation>le fichier ne peut pas être supprimé</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="117"/>
        <source>un file è stato cambiato nel frattempo</source>
        <translation>un fichier a été modifié entre-temps</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="123"/>
        <source>la foto è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>la photo est trop grande : %1 × %2 pixels, plus de 64 mégapixels</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="132"/>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>l&apos;image est trop grande : %1 × %2 pixels, plus de 64 mégapixels</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="135"/>
        <source>non è un file JPEG</source>
        <translation>ce n&apos;est pas un fichier JPEG</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="137"/>
        <source>il file JPEG è incompleto</source>
        <translation>le fichier JPEG est incomplet</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="139"/>
        <source>il gioco non sa mostrare i colori di questa JPEG (CMYK)</source>
        <translation>le jeu ne sait pas afficher les couleurs de ce JPEG (CMJN)</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="141"/>
        <source>il file JPEG è rovinato</source>
        <translation>le fichier JPEG est abîmé</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="143"/>
        <source>manca il trattino tra la prima sillaba e il resto</source>
        <translation>il manque le trait d&apos;union entre la première syllabe et le reste</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="145"/>
        <source>dopo il trattino c&apos;è di nuovo «.jpg»: il resto si ferma lì</source>
        <translation>« .jpg » revient après le trait d&apos;union : le reste s&apos;arrête là</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="147"/>
        <source>prima sillaba, trattino e resto non scrivono la parola «%1»</source>
        <translation>première syllabe, trait d&apos;union et reste n&apos;écrivent pas le mot « %1 »</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="151"/>
        <source>la parola non ha nessuna lettera</source>
        <translation>le mot n&apos;a aucune lettre</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="157"/>
        <source>una parola non può avere due spazi o trattini di seguito</source>
        <translation>un mot ne peut pas avoir deux espaces ou traits d&apos;union de suite</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="165"/>
        <source>il file della voce non è un WAV che il gioco sa suonare</source>
        <translation>le fichier de la voix n&apos;est pas un WAV que le jeu sait lire</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="167"/>
        <source>mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen della lingua</source>
        <translation>les règles pour couper les syllabes de cette langue manquent (%1) : installez le paquet hyphen de la langue</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="171"/>
        <source>qualcosa non ha funzionato</source>
        <translation>quelque chose n&apos;a pas marché</translation>
    </message>
</context>
<context>
    <name>RecordFaultText</name>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="16"/>
        <source>il server del registro non risponde</source>
        <translation>le serveur du registre ne répond pas</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="18"/>
        <source>il registro è rovinato, o il suo file non è un registro</source>
        <translation>le registre est abîmé, ou son fichier n&apos;est pas un registre</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="20"/>
        <source>il registro non si può scrivere</source>
        <translation>le registre ne peut pas être écrit</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="22"/>
        <source>un altro programma sta usando il registro</source>
        <translation>un autre programme utilise le registre</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="24"/>
        <source>il disco del registro è pieno</source>
        <translation>le disque du registre est plein</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="26"/>
        <source>il registro ha rifiutato: permessi, versione o impostazioni</source>
        <translation>le registre a refusé&#xa0;: droits, version ou réglages</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="40"/>
        <source>non si può leggere il file delle impostazioni del registro %1</source>
        <translation>le fichier de réglages du registre %1 ne peut pas être lu</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="42"/>
        <source>il file delle impostazioni del registro %1 ha un errore alla riga %2</source>
        <translation>le fichier de réglages du registre %1 a une erreur à la ligne %2</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="44"/>
        <source>nel file delle impostazioni del registro %1, «%2» sta fuori dalla sezione [postgresql]</source>
        <translation>dans le fichier de réglages du registre %1, «&#xa0;%2&#xa0;» est hors de la section [postgresql]</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="47"/>
        <source>il file delle impostazioni del registro %1 contiene una password, che va nel file delle password</source>
        <translation>le fichier de réglages du registre %1 contient un mot de passe, qui a sa place dans le fichier des mots de passe</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="51"/>
        <source>il file delle impostazioni del registro %1 ha una voce sconosciuta, «%2»</source>
        <translation>le fichier de réglages du registre %1 a une entrée inconnue, «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="54"/>
        <source>nel file delle impostazioni del registro %1, il nome del database «%2» contiene «=»</source>
        <translation>dans le fichier de réglages du registre %1, le nom de la base de données «&#xa0;%2&#xa0;» contient «&#xa0;=&#xa0;»</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="57"/>
        <source>nel file delle impostazioni del registro %1 manca «%2»</source>
        <translation>il manque «&#xa0;%2&#xa0;» dans le fichier de réglages du registre %1</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="62"/>
        <source>il registro ha dato un errore</source>
        <translation>le registre a signalé une erreur</translation>
    </message>
</context>
<context>
    <name>SplitEditor</name>
    <message>
        <location filename="../SplitEditor.cpp" line="26"/>
        <source>Divisione della prima sillaba</source>
        <translation>Fin de la première syllabe</translation>
    </message>
    <message>
        <location filename="../SplitEditor.cpp" line="27"/>
        <source>Fai clic tra due lettere, oppure usa le frecce sinistra e destra, per spostare la fine della prima sillaba</source>
        <translation>Cliquez entre deux lettres, ou utilisez les flèches gauche et droite, pour déplacer la fin de la première syllabe</translation>
    </message>
    <message>
        <location filename="../SplitEditor.cpp" line="157"/>
        <source>nessuna parola</source>
        <translation>aucun mot</translation>
    </message>
</context>
<context>
    <name>StartLanguageSetting</name>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="19"/>
        <source>Il gioco si apre in:</source>
        <translation>Le jeu s&apos;ouvre en :</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="21"/>
        <source>Lingua all&apos;avvio del gioco</source>
        <translation>Langue au démarrage du jeu</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="24"/>
        <source>come il programma</source>
        <translation>comme le programme</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="57"/>
        <source>Scelta non salvata: le impostazioni non si possono scrivere.</source>
        <translation>Choix non enregistré : les réglages ne peuvent pas être écrits.</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderPanel</name>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="76"/>
        <source>Microfono</source>
        <translation>Micro</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="77"/>
        <source>Il microfono da cui registrare</source>
        <translation>Le micro avec lequel enregistrer</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="80"/>
        <source>Ascolta</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="82"/>
        <location filename="../VoiceRecorderPanel.cpp" line="83"/>
        <source>Ascolta la voce registrata</source>
        <translation>Écouter la voix enregistrée</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="84"/>
        <source>Elimina</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="86"/>
        <source>Elimina la voce registrata</source>
        <translation>Effacer la voix enregistrée</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="87"/>
        <source>Elimina la voce registrata: il gioco tornerà alla voce sintetica</source>
        <translation>Effacer la voix enregistrée : le jeu reprendra la voix de synthèse</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="93"/>
        <source>Stato della voce</source>
        <translation>État de la voix</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="142"/>
        <source>Microfono del sistema</source>
        <translation>Micro du système</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="198"/>
        <source>Il microfono non si è aperto. Controlla che sia collegato e che nessun altro programma lo stia usando.</source>
        <translation>Le micro ne s&apos;est pas ouvert. Vérifiez qu&apos;il est branché et qu&apos;aucun autre programme ne l&apos;utilise.</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="204"/>
        <source>Registrazione in corso: di&apos; la parola e premi Ferma (al massimo %n secondi).</source>
        <translation>
            <numerusform>Enregistrement en cours : dites le mot et appuyez sur Arrêter (%n seconde au plus).</numerusform>
            <numerusform>Enregistrement en cours : dites le mot et appuyez sur Arrêter (%n secondes au plus).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="223"/>
        <source>Il microfono ha smesso di registrare: la voce non è stata salvata.</source>
        <translation>Le micro a cessé d&apos;enregistrer : la voix n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="239"/>
        <source>Non si è sentito niente: la voce non è stata salvata. Il microfono è acceso?</source>
        <translation>On n&apos;a rien entendu : la voix n&apos;a pas été enregistrée. Le micro est-il allumé ?</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="242"/>
        <source>La registrazione è troppo breve: la voce non è stata salvata. Riprova.</source>
        <translation>L&apos;enregistrement est trop court : la voix n&apos;a pas été enregistrée. Réessayez.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="251"/>
        <source>Impossibile salvare la voce: %1</source>
        <translation>Impossible d&apos;enregistrer la voix : %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="255"/>
        <source>La registrazione si è fermata dopo %n secondi: voce salvata.</source>
        <translation>
            <numerusform>L&apos;enregistrement s&apos;est arrêté après %n seconde : voix enregistrée.</numerusform>
            <numerusform>L&apos;enregistrement s&apos;est arrêté après %n secondes : voix enregistrée.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="256"/>
        <source>Voce salvata.</source>
        <translation>Voix enregistrée.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="276"/>
        <source>Impossibile ascoltare la voce: %1</source>
        <translation>Impossible d&apos;écouter la voix : %1</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="287"/>
        <source>Impossibile eliminare la voce: %1</source>
        <translation>Impossible d&apos;effacer la voix : %1</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="290"/>
        <source>Voce eliminata.</source>
        <translation>Voix effacée.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="302"/>
        <source>&amp;Ferma</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="302"/>
        <source>&amp;Registra</source>
        <translation>&amp;Enregistrer la voix</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="304"/>
        <source>Ferma e salva la registrazione</source>
        <translation>Arrêter et garder l&apos;enregistrement</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="304"/>
        <source>Registra la voce</source>
        <translation>Enregistrer la voix</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="306"/>
        <source>Ferma e salva la registrazione (Ctrl+R)</source>
        <translation>Arrêter et garder l&apos;enregistrement (Ctrl+R)</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="308"/>
        <location filename="../VoiceRecorderPanel.cpp" line="333"/>
        <source>Nessun microfono trovato: collega un microfono per registrare la voce.</source>
        <translation>Aucun micro trouvé : branchez un micro pour enregistrer la voix.</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="311"/>
        <source>Registra la voce della parola (al massimo %n secondi; Ctrl+R)</source>
        <translation>
            <numerusform>Enregistrer la voix du mot (%n seconde au plus ; Ctrl+R)</numerusform>
            <numerusform>Enregistrer la voix du mot (%n secondes au plus ; Ctrl+R)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="327"/>
        <source>Scegli una parola per registrarne la voce.</source>
        <translation>Choisissez un mot pour enregistrer sa voix.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="329"/>
        <source>Voce registrata.</source>
        <translation>Voix enregistrée.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="331"/>
        <source>Nessuna voce registrata: il gioco legge la parola con la voce sintetica.</source>
        <translation>Aucune voix enregistrée : le jeu lit le mot avec la voix de synthèse.</translation>
    </message>
</context>
<context>
    <name>WaitingPhoto</name>
    <message>
        <location filename="../../curate/WaitingPhoto.cpp" line="21"/>
        <source>Immagine non leggibile, non aggiunta: «%1»: %2.</source>
        <translation>Image illisible, non ajoutée : « %1 » : %2.</translation>
    </message>
</context>
<context>
    <name>WordEditorPane</name>
    <message>
        <location filename="../WordEditorPane.cpp" line="30"/>
        <source>Immagine della parola</source>
        <translation>Image du mot</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="33"/>
        <source>Parola</source>
        <translation>Mot</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="34"/>
        <source>Scrivi la parola</source>
        <translation>Tapez le mot</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="40"/>
        <source>Nome del file</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="44"/>
        <source>&amp;Parola:</source>
        <translation>&amp;Mot :</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="47"/>
        <source>S&amp;illaba:</source>
        <translation>S&amp;yllabe :</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="50"/>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="52"/>
        <source>Voce</source>
        <translation>Voix</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="53"/>
        <source>Voce registrata</source>
        <translation>Voix enregistrée</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="60"/>
        <source>&amp;Salva</source>
        <translation>&amp;Sauvegarder</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="61"/>
        <source>Salva la parola</source>
        <translation>Sauvegarder le mot</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="62"/>
        <source>Salva la parola (Ctrl+S)</source>
        <translation>Sauvegarder le mot (Ctrl+S)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="64"/>
        <source>&amp;Tralascia</source>
        <translation>Passe&amp;r</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="65"/>
        <source>Tralascia questa foto</source>
        <translation>Passer cette photo</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="66"/>
        <source>Tralascia questa foto senza salvarla</source>
        <translation>Passer cette photo sans la sauvegarder</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="85"/>
        <source>Modifica della parola</source>
        <translation>Modification du mot</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="119"/>
        <source>Nuova foto (%1 in attesa di essere salvate)</source>
        <translation>Nouvelle photo (%1 en attente d&apos;être sauvegardées)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="119"/>
        <source>Nuova foto</source>
        <translation>Nouvelle photo</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="126"/>
        <source>Il gioco non riesce a mostrare questa immagine: premi Salva per farne una JPEG, con lo stesso nome</source>
        <translation>Le jeu ne sait pas afficher cette image : appuyez sur Sauvegarder pour en faire un JPEG, sous le même nom</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="128"/>
        <source>Parola salvata: cambia la parola o la sillaba e salva per rinominarla</source>
        <translation>Mot sauvegardé : changez le mot ou la syllabe et sauvegardez pour le renommer</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="141"/>
        <source>Trascina qui una o più foto, oppure premi «Aggiungi foto…» (Ctrl+O)</source>
        <translation>Faites glisser ici une ou plusieurs photos, ou appuyez sur « Ajouter des photos… » (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="197"/>
        <source>(nessun nome: %1)</source>
        <translation>(aucun nom : %1)</translation>
    </message>
</context>
<context>
    <name>WordGrid</name>
    <message>
        <location filename="../WordGrid.cpp" line="76"/>
        <source>Il gioco non la propone mai</source>
        <translation>Le jeu ne le propose jamais</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="80"/>
        <source>È un file %1, non JPEG: il gioco non la mostra. Premi Converti</source>
        <translation>Fichier %1, pas JPEG : le jeu ne l&apos;affiche pas. Appuyez sur Convertir</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="83"/>
        <source>Il gioco non riesce a leggere questa JPEG. Premi Converti</source>
        <translation>Le jeu ne sait pas lire ce JPEG. Appuyez sur Convertir</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="85"/>
        <source>Non si legge come immagine: il gioco non la mostra</source>
        <translation>Illisible comme image : le jeu ne l&apos;affiche pas</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="86"/>
        <source>Il gioco non riesce a mostrarla</source>
        <translation>Le jeu ne sait pas l&apos;afficher</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="88"/>
        <source>Immagine vuota: il gioco non mostra nulla</source>
        <translation>Image vide : le jeu n&apos;affiche rien</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="90"/>
        <source>Sostituita da una tua immagine</source>
        <translation>Remplacée par une de vos images</translation>
    </message>
</context>
<context>
    <name>WordLanguageBar</name>
    <message>
        <location filename="../WordLanguageBar.cpp" line="13"/>
        <source>&amp;Parole in:</source>
        <translation>M&amp;ots en :</translation>
    </message>
    <message>
        <location filename="../WordLanguageBar.cpp" line="15"/>
        <source>Lingua delle parole mostrate</source>
        <translation>Langue des mots affichés</translation>
    </message>
</context>
<context>
    <name>WordsController</name>
    <message>
        <location filename="../../curate/WordsController.cpp" line="240"/>
        <source>«%1» e «%2» danno la stessa parola «%3»: cambia la parola di una delle due, altrimenti la seconda chiederà di sostituire la prima.</source>
        <translation>« %1 » et « %2 » donnent le même mot « %3 » : changez le mot de l&apos;une des deux, sinon la seconde demandera à remplacer la première.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="251"/>
        <source>Scrivi la parola di ogni foto, controlla la sillaba e premi Salva.</source>
        <translation>Tapez le mot de chaque photo, vérifiez la syllabe et appuyez sur Sauvegarder.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="270"/>
        <source>Nessuna foto in questa cartella.</source>
        <translation>Aucune photo dans ce dossier.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="279"/>
        <source>Salvate dalla cartella: %1.</source>
        <translation>Sauvegardés depuis le dossier : %1.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="281"/>
        <source>Foto che aspettano la loro parola: %1. Scrivi la parola di ognuna e premi Salva.</source>
        <translation>Photos qui attendent leur mot : %1. Tapez le mot de chacune et appuyez sur Sauvegarder.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="293"/>
        <source>Questa parola non può dare il nome a un&apos;immagine: %1</source>
        <translation>Ce mot ne peut pas nommer une image : %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="352"/>
        <source>Immagine non convertita, il file è com&apos;era: %1</source>
        <translation>Image non convertie, le fichier est resté tel quel : %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="357"/>
        <location filename="../../curate/WordsController.cpp" line="428"/>
        <source>Ora «%1» è una JPEG: il gioco la mostra.</source>
        <translation>« %1 » est maintenant un JPEG : le jeu l&apos;affiche.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="401"/>
        <source>«%1»: %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="417"/>
        <source>Nessuna immagine da convertire.</source>
        <translation>Aucune image à convertir.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="430"/>
        <source>Ora sono JPEG e il gioco le mostra: %1.</source>
        <translation>Ce sont maintenant des JPEG et le jeu les affiche : %1.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="432"/>
        <source>Non tutte le immagini sono state convertite; quelle non convertite sono rimaste com&apos;erano. %1</source>
        <translation>Toutes les images n&apos;ont pas été converties ; celles qui ne l&apos;ont pas été sont restées telles quelles. %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="440"/>
        <source>Scrivi la parola prima di salvare.</source>
        <translation>Tapez le mot avant de sauvegarder.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="458"/>
        <source>Esiste già una parola «%1». Vuoi sostituire la sua immagine con questa foto?</source>
        <translation>Le mot « %1 » existe déjà. Remplacer son image par cette photo ?</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="459"/>
        <source>Non salvata: «%1» resta com&apos;era.</source>
        <translation>Non sauvegardée : « %1 » reste tel quel.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="459"/>
        <source>Parola non salvata, nessun file è cambiato: %1</source>
        <translation>Mot non sauvegardé, aucun fichier n&apos;a changé : %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="465"/>
        <source>Salvata «%1» tra le tue parole.</source>
        <translation>« %1 » sauvegardé parmi vos mots.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="475"/>
        <source>Nessuna modifica da salvare.</source>
        <translation>Aucune modification à sauvegarder.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="488"/>
        <source>Esiste già una parola «%1». Vuoi sostituirla con «%2»?</source>
        <translation>Le mot « %1 » existe déjà. Le remplacer par « %2 » ?</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="489"/>
        <source>Non rinominata: le due parole restano com&apos;erano.</source>
        <translation>Non renommé : les deux mots restent tels quels.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="490"/>
        <source>Parola non rinominata, nessun file è cambiato: %1</source>
        <translation>Mot non renommé, aucun fichier n&apos;a changé : %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="497"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>« %1 » s&apos;appelle maintenant « %2 ».</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="504"/>
        <source>Foto tralasciata: %1</source>
        <translation>Photo passée : %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="518"/>
        <location filename="../../curate/WordsController.cpp" line="637"/>
        <source>Scegli prima una delle tue parole.</source>
        <translation>Choisissez d&apos;abord un de vos mots.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="528"/>
        <source>Parola non rimossa, nessun file è cambiato: %1</source>
        <translation>Mot non supprimé, aucun fichier n&apos;a changé : %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="535"/>
        <source>Rimossa «%1». Ctrl+Z la rimette.</source>
        <translation>« %1 » supprimé. Ctrl+Z le remet.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="575"/>
        <source>Non c&apos;è nessuna modifica da annullare.</source>
        <translation>Il n&apos;y a aucune modification à annuler.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="596"/>
        <source>Non c&apos;è nessuna modifica da rifare.</source>
        <translation>Il n&apos;y a aucune modification à rétablir.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="633"/>
        <source>Salva o tralascia prima le foto nuove.</source>
        <translation>Sauvegardez ou passez d&apos;abord les nouvelles photos.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="640"/>
        <source>Cambia la parola o sposta la sillaba, poi premi Salva.</source>
        <translation>Changez le mot ou déplacez la syllabe, puis appuyez sur Sauvegarder.</translation>
    </message>
</context>
<context>
    <name>WordsWindow</name>
    <message>
        <location filename="../WordsWindow.cpp" line="44"/>
        <source>Sostituire la parola?</source>
        <translation>Remplacer le mot ?</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="89"/>
        <source>Le mie parole — Quendo</source>
        <translation>Mes mots — Quendo</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="95"/>
        <source>Messaggi</source>
        <translation>Messages</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="119"/>
        <source>Parole e bambini</source>
        <translation>Mots et enfants</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="120"/>
        <source>Scelta della pagina</source>
        <translation>Choix de la page</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="121"/>
        <source>Parole</source>
        <translation>Mots</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="122"/>
        <source>Bambini</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="162"/>
        <location filename="../WordsWindow.cpp" line="170"/>
        <source>Le mie parole</source>
        <translation>Mes mots</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="164"/>
        <source>Parole del gioco, solo da guardare</source>
        <translation>Mots du jeu, à regarder seulement</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="168"/>
        <source>Elenchi delle parole</source>
        <translation>Listes de mots</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="169"/>
        <source>Scelta dell&apos;elenco</source>
        <translation>Choix de la liste</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="171"/>
        <source>Parole del gioco</source>
        <translation>Mots du jeu</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="173"/>
        <source>&amp;Aggiungi foto…</source>
        <translation>&amp;Ajouter des photos…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="174"/>
        <source>Aggiungi foto</source>
        <translation>Ajouter des photos</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="175"/>
        <source>Scegli una o più foto da trasformare in parole (Ctrl+O)</source>
        <translation>Choisir une ou plusieurs photos à transformer en mots (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="176"/>
        <source>Aggiungi &amp;cartella…</source>
        <translation>Ajouter un &amp;dossier…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="177"/>
        <source>Aggiungi tutte le foto di una cartella</source>
        <translation>Ajouter toutes les photos d&apos;un dossier</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="178"/>
        <source>Tutte le foto di una cartella: quelle col nome di una parola diventano subito parole, le altre aspettano che tu scriva la parola</source>
        <translation>Toutes les photos d&apos;un dossier : celles qui portent le nom d&apos;un mot deviennent des mots tout de suite, les autres attendent que vous tapiez le mot</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="180"/>
        <source>Ri&amp;nomina</source>
        <translation>Re&amp;nommer</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="181"/>
        <source>Rinomina la parola scelta</source>
        <translation>Renommer le mot choisi</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="182"/>
        <source>Cambia la parola o la sillaba della parola scelta (F2)</source>
        <translation>Changer le mot ou la syllabe du mot choisi (F2)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="183"/>
        <source>Ri&amp;muovi</source>
        <translation>Su&amp;pprimer</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="184"/>
        <source>Ann&amp;ulla</source>
        <translation>Ann&amp;uler</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="185"/>
        <source>Annulla l&apos;ultima modifica</source>
        <translation>Annuler la dernière modification</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="186"/>
        <source>Annulla l&apos;ultima modifica alle parole, una alla volta fino alla prima (Ctrl+Z)</source>
        <translation>Annuler la dernière modification des mots, une à la fois jusqu&apos;à la première (Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="187"/>
        <source>Rip&amp;eti</source>
        <translation>Réta&amp;blir</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="188"/>
        <source>Ripeti la modifica annullata</source>
        <translation>Rétablir la modification annulée</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="189"/>
        <source>Rifà l&apos;ultima modifica annullata (Ctrl+Maiusc+Z o Ctrl+Y)</source>
        <translation>Rétablit la dernière modification annulée (Ctrl+Maj+Z ou Ctrl+Y)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="191"/>
        <source>Con&amp;verti</source>
        <translation>Con&amp;vertir</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="192"/>
        <source>Converti le immagini che il gioco non mostra</source>
        <translation>Convertir les images que le jeu n&apos;affiche pas</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="193"/>
        <source>Trasforma in JPEG, con lo stesso nome, le tue immagini che il gioco non riesce a mostrare (Ctrl+Z le rimette com&apos;erano)</source>
        <translation>Transforme en JPEG, sous le même nom, vos images que le jeu ne sait pas afficher (Ctrl+Z les remet telles qu&apos;avant)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="334"/>
        <source>Le mie parole (%1)</source>
        <translation>Mes mots (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="337"/>
        <source>Parole del gioco (%1)</source>
        <translation>Mots du jeu (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="378"/>
        <source>Togli la foto nuova senza salvarla</source>
        <translation>Retirer la nouvelle photo sans la sauvegarder</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="379"/>
        <source>Toglie la foto nuova senza salvarla: nessuna parola cambia (Canc)</source>
        <translation>Retire la nouvelle photo sans la sauvegarder : aucun mot ne change (Suppr)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="381"/>
        <source>Rimuovi la parola scelta</source>
        <translation>Supprimer le mot choisi</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="382"/>
        <source>Rimuove l&apos;immagine e la voce della parola scelta (Canc)</source>
        <translation>Supprime l&apos;image et la voix du mot choisi (Suppr)</translation>
    </message>
</context>
</TS>
