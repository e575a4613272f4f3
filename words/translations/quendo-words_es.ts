<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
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
        <translation>Gráfico de las palabras conocidas</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="57"/>
        <source>Grafico delle giuste al primo colpo</source>
        <translation>Gráfico de los aciertos a la primera</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Settimana</source>
        <translation>Semana</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Parole incontrate</source>
        <translation>Palabras vistas</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Conosciute</source>
        <translation>Conocidas</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <source>Ancora sbagliate</source>
        <translation>Aún falladas</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="58"/>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Partite</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="59"/>
        <source>Tempo</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="60"/>
        <source>Settimana per settimana</source>
        <translation>Semana a semana</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Parola</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>A che punto</source>
        <translation>En qué punto</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="61"/>
        <source>Giuste al primo colpo</source>
        <translation>Acertadas a la primera</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="62"/>
        <source>Sillabe sbagliate messe sulla parola</source>
        <translation>Sílabas equivocadas puestas en la palabra</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="63"/>
        <source>Parola per parola</source>
        <translation>Palabra por palabra</translation>
    </message>
    <message>
        <location filename="../ChildPageView.cpp" line="81"/>
        <source>%1: %2 parole incontrate, %3 conosciute, %4 ancora sbagliate; %5 partite, %6</source>
        <translation>%1: %2 palabras vistas, %3 conocidas, %4 aún falladas; %5 partidas, %6</translation>
    </message>
</context>
<context>
    <name>ChildrenTab</name>
    <message>
        <location filename="../ChildrenTab.cpp" line="33"/>
        <source>Rimuovere il bambino?</source>
        <translation>¿Quitar al niño?</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="80"/>
        <source>Messaggi sui bambini</source>
        <translation>Mensajes sobre los niños</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="84"/>
        <source>Giochi in attesa del server</source>
        <translation>Partidas a la espera del servidor</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="88"/>
        <source>Bambini</source>
        <translation>Niños</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="98"/>
        <source>Nome del bambino</source>
        <translation>Nombre del niño</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="99"/>
        <source>Solo il nome, per esempio Giulia</source>
        <translation>Solo el nombre, por ejemplo Julia</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="102"/>
        <source>Immagine del bambino</source>
        <translation>Imagen del niño</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="106"/>
        <source>Aggiungi &amp;bambino</source>
        <translation>Añadir &amp;niño</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="107"/>
        <source>Aggiungi bambino</source>
        <translation>Añadir niño</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="108"/>
        <source>Aggiunge un bambino con il nome scritto e l&apos;immagine scelta</source>
        <translation>Añade un niño con el nombre escrito y la imagen elegida</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="109"/>
        <source>&amp;Salva nome e immagine</source>
        <translation>&amp;Guardar nombre e imagen</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="110"/>
        <source>Salva nome e immagine del bambino scelto</source>
        <translation>Guardar el nombre y la imagen del niño elegido</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="111"/>
        <source>Dà al bambino scelto il nome scritto e l&apos;immagine scelta</source>
        <translation>Da al niño elegido el nombre escrito y la imagen elegida</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="112"/>
        <source>Rimuovi bambino</source>
        <translation>Quitar niño</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="113"/>
        <source>Rimuovi il bambino scelto</source>
        <translation>Quitar al niño elegido</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="114"/>
        <source>Toglie il bambino scelto e tutti i suoi giochi registrati</source>
        <translation>Quita al niño elegido y todas sus partidas registradas</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="117"/>
        <source>&amp;Nome:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="126"/>
        <source>Immagine (i bambini che non leggono ancora si riconoscono da questa):</source>
        <translation>Imagen (los niños que aún no leen se reconocen por ella):</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="213"/>
        <source>Le impostazioni del registro non si leggono: %1</source>
        <translation>No se pueden leer los ajustes del registro: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="221"/>
        <source>I bambini non si leggono: %1</source>
        <translation>No se pueden leer los niños: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="228"/>
        <source>%1, con l&apos;immagine %2</source>
        <translation>%1, con la imagen %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="245"/>
        <source>Tutti i giochi di questo computer sono sul server della scuola.</source>
        <translation>Todas las partidas de este ordenador están en el servidor de la escuela.</translation>
    </message>
    <message numerus="yes">
        <location filename="../ChildrenTab.cpp" line="246"/>
        <source>%n eventi di gioco aspettano il server della scuola su questo computer: partiranno da soli quando il server risponde.</source>
        <translation>
            <numerusform>%n evento de juego espera en este ordenador al servidor de la escuela: saldrá solo cuando el servidor responda.</numerusform>
            <numerusform>%n eventos de juego esperan en este ordenador al servidor de la escuela: saldrán solos cuando el servidor responda.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="250"/>
        <source>I giochi in attesa del server non si contano: %1</source>
        <translation>No se pueden contar las partidas que esperan al servidor: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="290"/>
        <source>Il nome non va bene: %1</source>
        <translation>El nombre no sirve: %1</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="295"/>
        <source>C&apos;è già un bambino che si chiama %1.</source>
        <translation>Ya hay un niño que se llama %1.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="319"/>
        <source>%1 non è stato aggiunto: %2</source>
        <translation>%1 no se ha añadido: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="326"/>
        <source>%1 può giocare: la troverà con l&apos;immagine %2.</source>
        <translation>%1 puede jugar: se reconocerá por la imagen %2.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="340"/>
        <source>%1 non c&apos;è più nel registro.</source>
        <translation>%1 ya no está en el registro.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="345"/>
        <source>%1 non è stato cambiato: %2</source>
        <translation>%1 no se ha cambiado: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="349"/>
        <source>Salvato: %1 con l&apos;immagine %2.</source>
        <translation>Guardado: %1 con la imagen %2.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="358"/>
        <source>Rimuovere %1 e tutti i suoi giochi registrati? Non si può annullare.</source>
        <translation>¿Quitar a %1 y todas sus partidas registradas? No se puede deshacer.</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="363"/>
        <source>%1 non è stato rimosso: %2</source>
        <translation>%1 no se ha quitado: %2</translation>
    </message>
    <message>
        <location filename="../ChildrenTab.cpp" line="368"/>
        <source>%1 è stato rimosso con i suoi giochi.</source>
        <translation>%1 se ha quitado con sus partidas.</translation>
    </message>
</context>
<context>
    <name>ClassGridView</name>
    <message>
        <location filename="../ClassGridView.cpp" line="41"/>
        <source>La classe, parola per parola</source>
        <translation>La clase, palabra por palabra</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="67"/>
        <source>conosciuta</source>
        <translation>conocida</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="69"/>
        <source>da imparare</source>
        <translation>por aprender</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="73"/>
        <source>non ancora incontrata</source>
        <translation>aún no vista</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="83"/>
        <location filename="../ProgressExport.cpp" line="188"/>
        <source>Bambino</source>
        <translation>Niño</translation>
    </message>
    <message>
        <location filename="../ClassGridView.cpp" line="83"/>
        <source>Conosciute</source>
        <translation>Conocidas</translation>
    </message>
</context>
<context>
    <name>EditTexts</name>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="37"/>
        <source>Annullato il salvataggio di «%1»: la foto aspetta di nuovo la sua parola.</source>
        <translation>Deshecho el guardado de «%1»: la foto espera de nuevo su palabra.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="38"/>
        <source>«%1» ha di nuovo l&apos;immagine di prima; la foto aspetta di nuovo la sua parola.</source>
        <translation>«%1» tiene de nuevo la imagen de antes; la foto espera de nuevo su palabra.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="41"/>
        <source>«%1» si chiama di nuovo «%2».</source>
        <translation>«%1» vuelve a llamarse «%2».</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="43"/>
        <source>«%1» è di nuovo tra le tue parole.</source>
        <translation>«%1» está de nuevo entre tus palabras.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="45"/>
        <source>La foto %1 aspetta di nuovo la sua parola.</source>
        <translation>La foto %1 espera de nuevo su palabra.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="47"/>
        <source>La voce di «%1» è di nuovo quella di prima.</source>
        <translation>La voz de «%1» vuelve a ser la de antes.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="49"/>
        <source>Le immagini convertite sono di nuovo com&apos;erano.</source>
        <translation>Las imágenes convertidas vuelven a estar como antes.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="51"/>
        <source>Tolte le parole salvate dalla cartella: %1.</source>
        <translation>Quitadas las palabras guardadas desde la carpeta: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="60"/>
        <source>Salvata di nuovo «%1» tra le tue parole.</source>
        <translation>«%1» guardada de nuevo entre tus palabras.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="62"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>«%1» ahora se llama «%2».</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="64"/>
        <source>Rimossa di nuovo «%1».</source>
        <translation>«%1» quitada de nuevo.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="66"/>
        <source>Foto tralasciata: %1</source>
        <translation>Foto saltada: %1</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="68"/>
        <source>Rifatta la modifica della voce di «%1».</source>
        <translation>Rehecho el cambio de la voz de «%1».</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="70"/>
        <source>Immagini convertite di nuovo in JPEG.</source>
        <translation>Imágenes convertidas de nuevo a JPEG.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="72"/>
        <source>Salvate di nuovo dalla cartella: %1.</source>
        <translation>Guardadas de nuevo desde la carpeta: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="83"/>
        <source>Non posso rimettere «%1»: nel frattempo è stata salvata una parola con lo stesso nome.</source>
        <translation>No puedo devolver «%1»: mientras tanto se ha guardado una palabra con el mismo nombre.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="85"/>
        <source>Non posso annullare: «%1» è cambiata nel frattempo.</source>
        <translation>No puedo deshacer: «%1» ha cambiado mientras tanto.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="86"/>
        <source>Non posso rifare: «%1» è cambiata nel frattempo.</source>
        <translation>No puedo rehacer: «%1» ha cambiado mientras tanto.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="89"/>
        <source>Non posso annullare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</source>
        <translation>No puedo deshacer: %1. No todos los archivos de «%2» han vuelto a como estaban.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="91"/>
        <source>Non posso rifare: %1. Non tutti i file di «%2» sono tornati com&apos;erano.</source>
        <translation>No puedo rehacer: %1. No todos los archivos de «%2» han vuelto a como estaban.</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="93"/>
        <source>Non posso annullare, nessun file è cambiato: %1</source>
        <translation>No puedo deshacer, ningún archivo ha cambiado: %1</translation>
    </message>
    <message>
        <location filename="../../curate/EditTexts.cpp" line="94"/>
        <source>Non posso rifare, nessun file è cambiato: %1</source>
        <translation>No puedo rehacer, ningún archivo ha cambiado: %1</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <location filename="../FileDialogs.cpp" line="44"/>
        <source>Scegli le foto</source>
        <translation>Elige las fotos</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="46"/>
        <source>Immagini (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.bmp *.gif *.webp *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="48"/>
        <source>Tutti i file (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <location filename="../FileDialogs.cpp" line="55"/>
        <source>Scegli la cartella delle foto</source>
        <translation>Elige la carpeta de las fotos</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <location filename="../HelpPage.cpp" line="26"/>
        <source>Aiuto — Le mie parole</source>
        <translation>Ayuda — Mis palabras</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="28"/>
        <source>Aiuto</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="31"/>
        <source>Le tue parole per Quendo</source>
        <translation>Tus palabras para Quendo</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="32"/>
        <source>Ogni parola del gioco è una foto. Trascina qui le tue foto, oppure premi «Aggiungi foto…» (Ctrl+O) o «Aggiungi cartella…» per tutte le foto di una cartella.</source>
        <translation>Cada palabra del juego es una foto. Arrastra aquí tus fotos, o pulsa «Añadir fotos…» (Ctrl+O), o «Añadir carpeta…» para todas las fotos de una carpeta.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="34"/>
        <source>Scrivi la parola della foto. Il taglio divide la prima sillaba, che il bambino cerca nel gioco, dal resto della parola: spostalo con un clic o con le frecce se non è al posto giusto. Poi premi Salva (Ctrl+S).</source>
        <translation>Escribe la palabra de la foto. El corte separa la primera sílaba, que el niño busca en el juego, del resto de la palabra: muévelo con un clic o con las flechas si no está en su sitio. Luego pulsa Guardar (Ctrl+S).</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="47"/>
        <source>sillaba da trovare: «%1»</source>
        <translation>sílaba que buscar: «%1»</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="51"/>
        <source>Con «Registra» (Ctrl+R) il gioco dirà la parola con la tua voce invece che con la voce sintetica; accanto scegli il microfono.</source>
        <translation>Con «Grabar» (Ctrl+R) el juego dirá la palabra con tu voz en lugar de la voz sintética; al lado eliges el micrófono.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="53"/>
        <source>«Rimuovi» toglie ciò che vedi: la foto nuova, oppure la parola scelta. Ctrl+Z annulla ogni modifica, una dopo l&apos;altra; Ctrl+Maiusc+Z o Ctrl+Y la rifà.</source>
        <translation>«Quitar» quita lo que ves: la foto nueva o, si no, la palabra elegida. Ctrl+Z deshace cada cambio, uno tras otro; Ctrl+Mayús+Z o Ctrl+Y lo rehace.</translation>
    </message>
    <message>
        <location filename="../HelpPage.cpp" line="55"/>
        <source>Una parola segnata con ⚠ non va nel gioco così com&apos;è: fermati col mouse su di essa per sapere perché. «Converti» rende JPEG le immagini che il gioco non riesce a mostrare.</source>
        <translation>Una palabra marcada con ⚠ no puede ir al juego tal como está: deja el ratón encima para saber por qué. «Convertir» hace JPEG de las imágenes que el juego no puede mostrar.</translation>
    </message>
</context>
<context>
    <name>PhotoFolderAdding</name>
    <message>
        <location filename="../../curate/PhotoFolderAdding.cpp" line="65"/>
        <source>Parole non salvate, nessun file è cambiato: %1</source>
        <translation>Palabras no guardadas, ningún archivo ha cambiado: %1</translation>
    </message>
    <message>
        <location filename="../../curate/PhotoFolderAdding.cpp" line="77"/>
        <source>«%1» non salvata: %2</source>
        <translation>«%1» no guardada: %2</translation>
    </message>
</context>
<context>
    <name>PracticeTab</name>
    <message>
        <location filename="../PracticeTab.cpp" line="59"/>
        <source>Tutte le parole</source>
        <translation>Todas las palabras</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="60"/>
        <source>Le parole dei temi scelti:</source>
        <translation>Las palabras de los temas elegidos:</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="61"/>
        <source>L&apos;esercizio si adatta al bambino</source>
        <translation>La práctica se adapta al niño</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="62"/>
        <source>Senza bambino scelto: dieci parole diverse in ogni partita</source>
        <translation>Sin niño elegido: diez palabras distintas en cada partida</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="67"/>
        <source>I bambini</source>
        <translation>Los niños</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="68"/>
        <source>I temi del bambino</source>
        <translation>Los temas del niño</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="69"/>
        <source>I temi</source>
        <translation>Los temas</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="70"/>
        <source>Nome del tema</source>
        <translation>Nombre del tema</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="71"/>
        <source>Le parole del tema</source>
        <translation>Las palabras del tema</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="78"/>
        <source>Che cosa esercita il bambino</source>
        <translation>Qué practica el niño</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="84"/>
        <source>Salva per il bambino</source>
        <translation>Guardar para el niño</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="88"/>
        <source>Temi</source>
        <translation>Temas</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="90"/>
        <source>Nuovo tema</source>
        <translation>Tema nuevo</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="91"/>
        <source>Salva il tema</source>
        <translation>Guardar el tema</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="92"/>
        <source>Togli il tema</source>
        <translation>Quitar el tema</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="112"/>
        <source>ESCI durante una partita:</source>
        <translation>SALIR durante una partida:</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="124"/>
        <location filename="../PracticeTab.cpp" line="132"/>
        <source>L&apos;impostazione non si può salvare</source>
        <translation>El ajuste no se puede guardar</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>chiude subito il gioco</source>
        <translation>cierra el juego enseguida</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>chiede prima «Vuoi uscire dal gioco?»</source>
        <translation>pregunta antes «¿Quieres salir del juego?»</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="127"/>
        <source>è nascosto</source>
        <translation>está oculto</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="137"/>
        <source>Il registro non risponde: %1</source>
        <translation>El registro no responde: %1</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="224"/>
        <source>Salvato per %1</source>
        <translation>Guardado para %1</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="255"/>
        <source>Il tema ha bisogno di un nome</source>
        <translation>El tema necesita un nombre</translation>
    </message>
    <message>
        <location filename="../PracticeTab.cpp" line="277"/>
        <source>Tema &quot;%1&quot; salvato</source>
        <translation>Tema «%1» guardado</translation>
    </message>
</context>
<context>
    <name>ProgressCharts</name>
    <message>
        <location filename="../ProgressCharts.cpp" line="42"/>
        <source>Parole conosciute, settimana per settimana</source>
        <translation>Palabras conocidas, semana a semana</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="56"/>
        <source>Settimana</source>
        <translation>Semana</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="63"/>
        <source>Parole</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="75"/>
        <source>Giuste al primo colpo, partita per partita</source>
        <translation>Acertadas a la primera, partida a partida</translation>
    </message>
    <message>
        <location filename="../ProgressCharts.cpp" line="85"/>
        <source>Partita</source>
        <translation>Partida</translation>
    </message>
</context>
<context>
    <name>ProgressTab</name>
    <message>
        <location filename="../ProgressTab.cpp" line="26"/>
        <source>Salva</source>
        <translation>Guardar</translation>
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
        <translation>Niño</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Conosciute</source>
        <translation>Conocidas</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="47"/>
        <source>Da imparare</source>
        <translation>Por aprender</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="48"/>
        <source>I bambini</source>
        <translation>Los niños</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="56"/>
        <source>La classe</source>
        <translation>La clase</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="57"/>
        <source>Pagina del bambino</source>
        <translation>Página del niño</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="65"/>
        <source>Aggiorna</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="66"/>
        <source>Parole difficili prima</source>
        <translation>Palabras difíciles primero</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="67"/>
        <source>Classe in PDF</source>
        <translation>Clase en PDF</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="68"/>
        <source>Classe in CSV</source>
        <translation>Clase en CSV</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="69"/>
        <source>Pagina in PDF</source>
        <translation>Página en PDF</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="73"/>
        <source>Pagina in CSV</source>
        <translation>Página en CSV</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="89"/>
        <source>Il registro non si può leggere: %1</source>
        <translation>El registro no se puede leer: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../ProgressTab.cpp" line="133"/>
        <source>%n bambini, %1 parole nella classe</source>
        <translation>
            <numerusform>%n niño, %1 palabras en la clase</numerusform>
            <numerusform>%n niños, %1 palabras en la clase</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="175"/>
        <location filename="../ProgressTab.cpp" line="183"/>
        <location filename="../ProgressTab.cpp" line="191"/>
        <location filename="../ProgressTab.cpp" line="199"/>
        <source>Salvato %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <location filename="../ProgressTab.cpp" line="175"/>
        <location filename="../ProgressTab.cpp" line="183"/>
        <location filename="../ProgressTab.cpp" line="191"/>
        <location filename="../ProgressTab.cpp" line="199"/>
        <source>%1 non si può salvare: %2</source>
        <translation>%1 no se puede guardar: %2</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../ProgressExport.cpp" line="59"/>
        <source>Il PDF non si può scrivere</source>
        <translation>El PDF no se puede escribir</translation>
    </message>
</context>
<context>
    <name>QTabWidget</name>
    <message>
        <location filename="../TeacherPages.cpp" line="15"/>
        <source>Pagine dell&apos;insegnante</source>
        <translation>Páginas del maestro</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="20"/>
        <source>Parole</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="21"/>
        <source>Progressi</source>
        <translation>Progresos</translation>
    </message>
    <message>
        <location filename="../TeacherPages.cpp" line="22"/>
        <source>Esercizio</source>
        <translation>Práctica</translation>
    </message>
</context>
<context>
    <name>ReasonTexts</name>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="149"/>
        <source>la parola è vuota</source>
        <translation>la palabra está vacía</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="64"/>
        <source>una parola non può contenere caratteri di controllo</source>
        <translation>una palabra no puede contener caracteres de control</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="66"/>
        <source>una parola non può cominciare con «.»</source>
        <translation>una palabra no puede empezar por «.»</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="73"/>
        <source>una parola non può cominciare con «-», che chiude la prima sillaba</source>
        <translation>una palabra no puede empezar por «-», que cierra la primera sílaba</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="159"/>
        <source>la parola è troppo lunga per il nome di un file</source>
        <translation>la palabra es demasiado larga para un nombre de archivo</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="81"/>
        <source>scrivi la parola senza «.jpg»</source>
        <translation>escribe la palabra sin «.jpg»</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="82"/>
        <source>il gioco non riuscirebbe a completare la sua riga</source>
        <translation>el juego no podría completar su fila</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="119"/>
        <source>il file non c&apos;è più</source>
        <translation>el archivo ya no está</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="121"/>
        <source>non è un file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="126"/>
        <source>non è un&apos;immagine di un formato conosciuto</source>
        <translation>no es una imagen de un formato conocido</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="128"/>
        <source>l&apos;immagine è rovinata o incompleta</source>
        <translation>la imagen está dañada o incompleta</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="108"/>
        <location filename="../../curate/ReasonTexts.cpp" line="130"/>
        <source>il file non si riesce a leggere</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="32"/>
        <source>non c&apos;è il permesso di scrivere o leggere nella cartella</source>
        <translation>no hay permiso para escribir o leer en la carpeta</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="34"/>
        <source>la cartella è su un disco di sola lettura</source>
        <translation>la carpeta está en un disco de solo lectura</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="37"/>
        <source>il disco è pieno</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="39"/>
        <source>il file è troppo grande per il disco</source>
        <translation>el archivo es demasiado grande para el disco</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="41"/>
        <source>la cartella non c&apos;è</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="43"/>
        <source>al posto della cartella c&apos;è un file</source>
        <translation>en lugar de la carpeta hay un archivo</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="45"/>
        <location filename="../../curate/ReasonTexts.cpp" line="103"/>
        <source>c&apos;è già un file con quel nome</source>
        <translation>ya hay un archivo con ese nombre</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="47"/>
        <source>al posto del file c&apos;è una cartella</source>
        <translation>en lugar del archivo hay una carpeta</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="49"/>
        <source>il sistema ha dato l&apos;errore %1</source>
        <translation>el sistema ha dado el error %1</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="67"/>
        <source>una parola non può contenere «%1»</source>
        <translation>una palabra no puede contener «%1»</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="74"/>
        <source>una parola non può cominciare o finire con uno spazio o un trattino</source>
        <translation>una palabra no puede empezar ni terminar con un espacio o un guion</translation>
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
        <translation>la palabra ya está, dividida de otra manera: %1</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="110"/>
        <source>la cartella non si riesce a creare</source>
        <translation>la carpeta no se puede crear</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="113"/>
        <source>il file non si riesce a scrivere</source>
        <translation>el archivo no se puede escribir</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="115"/>
        <source>il file non si riesce a togliere</source>
        <translation>el archivo no se puede quitar</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="117"/>
        <source>un file è stato cambiato nel frattempo</source>
        <translation>un archivo ha cambiado mientras tanto</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="123"/>
        <source>la foto è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>la foto es demasiado grande: %1 × %2 píxeles, más de 64 megapíxeles</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="132"/>
        <source>l&apos;immagine è troppo grande: %1 × %2 pixel, più di 64 megapixel</source>
        <translation>la imagen es demasiado grande: %1 × %2 píxeles, más de 64 megapíxeles</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="135"/>
        <source>non è un file JPEG</source>
        <translation>no es un archivo JPEG</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="137"/>
        <source>il file JPEG è incompleto</source>
        <translation>el archivo JPEG está incompleto</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="139"/>
        <source>il gioco non sa mostrare i colori di questa JPEG (CMYK)</source>
        <translation>el juego no sabe mostrar los colores de este JPEG (CMYK)</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="141"/>
        <source>il file JPEG è rovinato</source>
        <translation>el archivo JPEG está dañado</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="143"/>
        <source>manca il trattino tra la prima sillaba e il resto</source>
        <translation>falta el guion entre la primera sílaba y el resto</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="145"/>
        <source>dopo il trattino c&apos;è di nuovo «.jpg»: il resto si ferma lì</source>
        <translation>después del guion vuelve a aparecer «.jpg»: el resto termina ahí</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="147"/>
        <source>prima sillaba, trattino e resto non scrivono la parola «%1»</source>
        <translation>primera sílaba, guion y resto no escriben la palabra «%1»</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="151"/>
        <source>la parola non ha nessuna lettera</source>
        <translation>la palabra no tiene ninguna letra</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="157"/>
        <source>una parola non può avere due spazi o trattini di seguito</source>
        <translation>una palabra no puede tener dos espacios o guiones seguidos</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="165"/>
        <source>il file della voce non è un WAV che il gioco sa suonare</source>
        <translation>el archivo de la voz no es un WAV que el juego sepa reproducir</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="167"/>
        <source>mancano le regole per dividere le sillabe di questa lingua (%1): installa il pacchetto hyphen della lingua</source>
        <translation>faltan las reglas para dividir las sílabas de este idioma (%1): instala el paquete hyphen del idioma</translation>
    </message>
    <message>
        <location filename="../../curate/ReasonTexts.cpp" line="171"/>
        <source>qualcosa non ha funzionato</source>
        <translation>algo no ha funcionado</translation>
    </message>
</context>
<context>
    <name>RecordFaultText</name>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="16"/>
        <source>il server del registro non risponde</source>
        <translation>el servidor del registro no responde</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="18"/>
        <source>il registro è rovinato, o il suo file non è un registro</source>
        <translation>el registro está dañado, o su archivo no es un registro</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="20"/>
        <source>il registro non si può scrivere</source>
        <translation>el registro no se puede escribir</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="22"/>
        <source>un altro programma sta usando il registro</source>
        <translation>otro programa está usando el registro</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="24"/>
        <source>il disco del registro è pieno</source>
        <translation>el disco del registro está lleno</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="26"/>
        <source>il registro ha rifiutato: permessi, versione o impostazioni</source>
        <translation>el registro se ha negado: permisos, versión o ajustes</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="40"/>
        <source>non si può leggere il file delle impostazioni del registro %1</source>
        <translation>no se puede leer el archivo de ajustes del registro %1</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="42"/>
        <source>il file delle impostazioni del registro %1 ha un errore alla riga %2</source>
        <translation>el archivo de ajustes del registro %1 tiene un error en la línea %2</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="44"/>
        <source>nel file delle impostazioni del registro %1, «%2» sta fuori dalla sezione [postgresql]</source>
        <translation>en el archivo de ajustes del registro %1, «%2» está fuera de la sección [postgresql]</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="47"/>
        <source>il file delle impostazioni del registro %1 contiene una password, che va nel file delle password</source>
        <translation>el archivo de ajustes del registro %1 contiene una contraseña, que va en el archivo de contraseñas</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="51"/>
        <source>il file delle impostazioni del registro %1 ha una voce sconosciuta, «%2»</source>
        <translation>el archivo de ajustes del registro %1 tiene una entrada desconocida, «%2»</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="54"/>
        <source>nel file delle impostazioni del registro %1, il nome del database «%2» contiene «=»</source>
        <translation>en el archivo de ajustes del registro %1, el nombre de la base de datos «%2» contiene «=»</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="57"/>
        <source>nel file delle impostazioni del registro %1 manca «%2»</source>
        <translation>en el archivo de ajustes del registro %1 falta «%2»</translation>
    </message>
    <message>
        <location filename="../../records/RecordFaultText.cpp" line="62"/>
        <source>il registro ha dato un errore</source>
        <translation>el registro ha dado un error</translation>
    </message>
</context>
<context>
    <name>SplitEditor</name>
    <message>
        <location filename="../SplitEditor.cpp" line="26"/>
        <source>Divisione della prima sillaba</source>
        <translation>Fin de la primera sílaba</translation>
    </message>
    <message>
        <location filename="../SplitEditor.cpp" line="27"/>
        <source>Fai clic tra due lettere, oppure usa le frecce sinistra e destra, per spostare la fine della prima sillaba</source>
        <translation>Haz clic entre dos letras, o usa las flechas izquierda y derecha, para mover el final de la primera sílaba</translation>
    </message>
    <message>
        <location filename="../SplitEditor.cpp" line="157"/>
        <source>nessuna parola</source>
        <translation>ninguna palabra</translation>
    </message>
</context>
<context>
    <name>StartLanguageSetting</name>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="19"/>
        <source>Il gioco si apre in:</source>
        <translation>El juego se abre en:</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="21"/>
        <source>Lingua all&apos;avvio del gioco</source>
        <translation>Idioma al iniciar el juego</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="24"/>
        <source>come il programma</source>
        <translation>como el programa</translation>
    </message>
    <message>
        <location filename="../StartLanguageSetting.cpp" line="57"/>
        <source>Scelta non salvata: le impostazioni non si possono scrivere.</source>
        <translation>Elección no guardada: los ajustes no se pueden escribir.</translation>
    </message>
</context>
<context>
    <name>VoiceRecorderPanel</name>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="76"/>
        <source>Microfono</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="77"/>
        <source>Il microfono da cui registrare</source>
        <translation>El micrófono con el que grabar</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="80"/>
        <source>Ascolta</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="82"/>
        <location filename="../VoiceRecorderPanel.cpp" line="83"/>
        <source>Ascolta la voce registrata</source>
        <translation>Escuchar la voz grabada</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="84"/>
        <source>Elimina</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="86"/>
        <source>Elimina la voce registrata</source>
        <translation>Borrar la voz grabada</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="87"/>
        <source>Elimina la voce registrata: il gioco tornerà alla voce sintetica</source>
        <translation>Borrar la voz grabada: el juego volverá a la voz sintética</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="93"/>
        <source>Stato della voce</source>
        <translation>Estado de la voz</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="142"/>
        <source>Microfono del sistema</source>
        <translation>Micrófono del sistema</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="198"/>
        <source>Il microfono non si è aperto. Controlla che sia collegato e che nessun altro programma lo stia usando.</source>
        <translation>El micrófono no se ha abierto. Comprueba que esté conectado y que ningún otro programa lo esté usando.</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="204"/>
        <source>Registrazione in corso: di&apos; la parola e premi Ferma (al massimo %n secondi).</source>
        <translation>
            <numerusform>Grabando: di la palabra y pulsa Parar (%n segundo como máximo).</numerusform>
            <numerusform>Grabando: di la palabra y pulsa Parar (%n segundos como máximo).</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="223"/>
        <source>Il microfono ha smesso di registrare: la voce non è stata salvata.</source>
        <translation>El micrófono ha dejado de grabar: la voz no se ha guardado.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="239"/>
        <source>Non si è sentito niente: la voce non è stata salvata. Il microfono è acceso?</source>
        <translation>No se ha oído nada: la voz no se ha guardado. ¿Está encendido el micrófono?</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="242"/>
        <source>La registrazione è troppo breve: la voce non è stata salvata. Riprova.</source>
        <translation>La grabación es demasiado corta: la voz no se ha guardado. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="251"/>
        <source>Impossibile salvare la voce: %1</source>
        <translation>No se puede guardar la voz: %1</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="255"/>
        <source>La registrazione si è fermata dopo %n secondi: voce salvata.</source>
        <translation>
            <numerusform>La grabación se ha parado tras %n segundo: voz guardada.</numerusform>
            <numerusform>La grabación se ha parado tras %n segundos: voz guardada.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="256"/>
        <source>Voce salvata.</source>
        <translation>Voz guardada.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="276"/>
        <source>Impossibile ascoltare la voce: %1</source>
        <translation>No se puede escuchar la voz: %1</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="287"/>
        <source>Impossibile eliminare la voce: %1</source>
        <translation>No se puede borrar la voz: %1</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="290"/>
        <source>Voce eliminata.</source>
        <translation>Voz borrada.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="302"/>
        <source>&amp;Ferma</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="302"/>
        <source>&amp;Registra</source>
        <translation>&amp;Grabar</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="304"/>
        <source>Ferma e salva la registrazione</source>
        <translation>Parar y guardar la grabación</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="304"/>
        <source>Registra la voce</source>
        <translation>Grabar la voz</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="306"/>
        <source>Ferma e salva la registrazione (Ctrl+R)</source>
        <translation>Parar y guardar la grabación (Ctrl+R)</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="308"/>
        <location filename="../VoiceRecorderPanel.cpp" line="333"/>
        <source>Nessun microfono trovato: collega un microfono per registrare la voce.</source>
        <translation>No se ha encontrado ningún micrófono: conecta uno para grabar la voz.</translation>
    </message>
    <message numerus="yes">
        <location filename="../VoiceRecorderPanel.cpp" line="311"/>
        <source>Registra la voce della parola (al massimo %n secondi; Ctrl+R)</source>
        <translation>
            <numerusform>Grabar la voz de la palabra (%n segundo como máximo; Ctrl+R)</numerusform>
            <numerusform>Grabar la voz de la palabra (%n segundos como máximo; Ctrl+R)</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="327"/>
        <source>Scegli una parola per registrarne la voce.</source>
        <translation>Elige una palabra para grabar su voz.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="329"/>
        <source>Voce registrata.</source>
        <translation>Voz grabada.</translation>
    </message>
    <message>
        <location filename="../VoiceRecorderPanel.cpp" line="331"/>
        <source>Nessuna voce registrata: il gioco legge la parola con la voce sintetica.</source>
        <translation>Sin voz grabada: el juego lee la palabra con la voz sintética.</translation>
    </message>
</context>
<context>
    <name>WaitingPhoto</name>
    <message>
        <location filename="../../curate/WaitingPhoto.cpp" line="21"/>
        <source>Immagine non leggibile, non aggiunta: «%1»: %2.</source>
        <translation>Imagen ilegible, no añadida: «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>WordEditorPane</name>
    <message>
        <location filename="../WordEditorPane.cpp" line="30"/>
        <source>Immagine della parola</source>
        <translation>Imagen de la palabra</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="33"/>
        <source>Parola</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="34"/>
        <source>Scrivi la parola</source>
        <translation>Escribe la palabra</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="40"/>
        <source>Nome del file</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="44"/>
        <source>&amp;Parola:</source>
        <translation>Pa&amp;labra:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="47"/>
        <source>S&amp;illaba:</source>
        <translation>S&amp;ílaba:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="50"/>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="52"/>
        <source>Voce</source>
        <translation>Voz</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="53"/>
        <source>Voce registrata</source>
        <translation>Voz grabada</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="60"/>
        <source>&amp;Salva</source>
        <translation>G&amp;uardar</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="61"/>
        <source>Salva la parola</source>
        <translation>Guardar la palabra</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="62"/>
        <source>Salva la parola (Ctrl+S)</source>
        <translation>Guardar la palabra (Ctrl+S)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="64"/>
        <source>&amp;Tralascia</source>
        <translation>&amp;Saltar</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="65"/>
        <source>Tralascia questa foto</source>
        <translation>Saltar esta foto</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="66"/>
        <source>Tralascia questa foto senza salvarla</source>
        <translation>Saltar esta foto sin guardarla</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="85"/>
        <source>Modifica della parola</source>
        <translation>Edición de la palabra</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="119"/>
        <source>Nuova foto (%1 in attesa di essere salvate)</source>
        <translation>Foto nueva (%1 esperan a ser guardadas)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="119"/>
        <source>Nuova foto</source>
        <translation>Foto nueva</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="126"/>
        <source>Il gioco non riesce a mostrare questa immagine: premi Salva per farne una JPEG, con lo stesso nome</source>
        <translation>El juego no puede mostrar esta imagen: pulsa Guardar para convertirla en JPEG, con el mismo nombre</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="128"/>
        <source>Parola salvata: cambia la parola o la sillaba e salva per rinominarla</source>
        <translation>Palabra guardada: cambia la palabra o la sílaba y guarda para renombrarla</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="141"/>
        <source>Trascina qui una o più foto, oppure premi «Aggiungi foto…» (Ctrl+O)</source>
        <translation>Arrastra aquí una o varias fotos, o pulsa «Añadir fotos…» (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../WordEditorPane.cpp" line="197"/>
        <source>(nessun nome: %1)</source>
        <translation>(sin nombre: %1)</translation>
    </message>
</context>
<context>
    <name>WordGrid</name>
    <message>
        <location filename="../WordGrid.cpp" line="76"/>
        <source>Il gioco non la propone mai</source>
        <translation>El juego nunca la propone</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="80"/>
        <source>È un file %1, non JPEG: il gioco non la mostra. Premi Converti</source>
        <translation>Es un archivo %1, no JPEG: el juego no la muestra. Pulsa Convertir</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="83"/>
        <source>Il gioco non riesce a leggere questa JPEG. Premi Converti</source>
        <translation>El juego no puede leer este JPEG. Pulsa Convertir</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="85"/>
        <source>Non si legge come immagine: il gioco non la mostra</source>
        <translation>No se lee como imagen: el juego no la muestra</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="86"/>
        <source>Il gioco non riesce a mostrarla</source>
        <translation>El juego no puede mostrarla</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="88"/>
        <source>Immagine vuota: il gioco non mostra nulla</source>
        <translation>Imagen vacía: el juego no muestra nada</translation>
    </message>
    <message>
        <location filename="../WordGrid.cpp" line="90"/>
        <source>Sostituita da una tua immagine</source>
        <translation>Sustituida por una imagen tuya</translation>
    </message>
</context>
<context>
    <name>WordLanguageBar</name>
    <message>
        <location filename="../WordLanguageBar.cpp" line="13"/>
        <source>&amp;Parole in:</source>
        <translation>Palabras &amp;en:</translation>
    </message>
    <message>
        <location filename="../WordLanguageBar.cpp" line="15"/>
        <source>Lingua delle parole mostrate</source>
        <translation>Idioma de las palabras mostradas</translation>
    </message>
</context>
<context>
    <name>WordsController</name>
    <message>
        <location filename="../../curate/WordsController.cpp" line="240"/>
        <source>«%1» e «%2» danno la stessa parola «%3»: cambia la parola di una delle due, altrimenti la seconda chiederà di sostituire la prima.</source>
        <translation>«%1» y «%2» dan la misma palabra «%3»: cambia la palabra de una de las dos; si no, la segunda pedirá sustituir a la primera.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="251"/>
        <source>Scrivi la parola di ogni foto, controlla la sillaba e premi Salva.</source>
        <translation>Escribe la palabra de cada foto, comprueba la sílaba y pulsa Guardar.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="270"/>
        <source>Nessuna foto in questa cartella.</source>
        <translation>No hay fotos en esta carpeta.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="279"/>
        <source>Salvate dalla cartella: %1.</source>
        <translation>Guardadas desde la carpeta: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="281"/>
        <source>Foto che aspettano la loro parola: %1. Scrivi la parola di ognuna e premi Salva.</source>
        <translation>Fotos que esperan su palabra: %1. Escribe la palabra de cada una y pulsa Guardar.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="293"/>
        <source>Questa parola non può dare il nome a un&apos;immagine: %1</source>
        <translation>Esta palabra no puede dar nombre a una imagen: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="352"/>
        <source>Immagine non convertita, il file è com&apos;era: %1</source>
        <translation>Imagen no convertida, el archivo sigue igual: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="357"/>
        <location filename="../../curate/WordsController.cpp" line="428"/>
        <source>Ora «%1» è una JPEG: il gioco la mostra.</source>
        <translation>Ahora «%1» es un JPEG: el juego la muestra.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="401"/>
        <source>«%1»: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="417"/>
        <source>Nessuna immagine da convertire.</source>
        <translation>No hay imágenes que convertir.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="430"/>
        <source>Ora sono JPEG e il gioco le mostra: %1.</source>
        <translation>Ahora son JPEG y el juego las muestra: %1.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="432"/>
        <source>Non tutte le immagini sono state convertite; quelle non convertite sono rimaste com&apos;erano. %1</source>
        <translation>No se han convertido todas las imágenes; las que no, siguen igual. %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="440"/>
        <source>Scrivi la parola prima di salvare.</source>
        <translation>Escribe la palabra antes de guardar.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="458"/>
        <source>Esiste già una parola «%1». Vuoi sostituire la sua immagine con questa foto?</source>
        <translation>Ya existe la palabra «%1». ¿Quieres sustituir su imagen por esta foto?</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="459"/>
        <source>Non salvata: «%1» resta com&apos;era.</source>
        <translation>No guardada: «%1» sigue igual.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="459"/>
        <source>Parola non salvata, nessun file è cambiato: %1</source>
        <translation>Palabra no guardada, ningún archivo ha cambiado: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="465"/>
        <source>Salvata «%1» tra le tue parole.</source>
        <translation>«%1» guardada entre tus palabras.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="475"/>
        <source>Nessuna modifica da salvare.</source>
        <translation>No hay cambios que guardar.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="488"/>
        <source>Esiste già una parola «%1». Vuoi sostituirla con «%2»?</source>
        <translation>Ya existe la palabra «%1». ¿Quieres sustituirla por «%2»?</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="489"/>
        <source>Non rinominata: le due parole restano com&apos;erano.</source>
        <translation>No renombrada: las dos palabras siguen igual.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="490"/>
        <source>Parola non rinominata, nessun file è cambiato: %1</source>
        <translation>Palabra no renombrada, ningún archivo ha cambiado: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="497"/>
        <source>«%1» ora si chiama «%2».</source>
        <translation>«%1» ahora se llama «%2».</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="504"/>
        <source>Foto tralasciata: %1</source>
        <translation>Foto saltada: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="518"/>
        <location filename="../../curate/WordsController.cpp" line="637"/>
        <source>Scegli prima una delle tue parole.</source>
        <translation>Elige antes una de tus palabras.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="528"/>
        <source>Parola non rimossa, nessun file è cambiato: %1</source>
        <translation>Palabra no quitada, ningún archivo ha cambiado: %1</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="535"/>
        <source>Rimossa «%1». Ctrl+Z la rimette.</source>
        <translation>«%1» quitada. Ctrl+Z la devuelve.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="575"/>
        <source>Non c&apos;è nessuna modifica da annullare.</source>
        <translation>No hay ningún cambio que deshacer.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="596"/>
        <source>Non c&apos;è nessuna modifica da rifare.</source>
        <translation>No hay ningún cambio que rehacer.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="633"/>
        <source>Salva o tralascia prima le foto nuove.</source>
        <translation>Guarda o salta antes las fotos nuevas.</translation>
    </message>
    <message>
        <location filename="../../curate/WordsController.cpp" line="640"/>
        <source>Cambia la parola o sposta la sillaba, poi premi Salva.</source>
        <translation>Cambia la palabra o mueve la sílaba, luego pulsa Guardar.</translation>
    </message>
</context>
<context>
    <name>WordsWindow</name>
    <message>
        <location filename="../WordsWindow.cpp" line="44"/>
        <source>Sostituire la parola?</source>
        <translation>¿Sustituir la palabra?</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="89"/>
        <source>Le mie parole — Quendo</source>
        <translation>Mis palabras — Quendo</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="95"/>
        <source>Messaggi</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="119"/>
        <source>Parole e bambini</source>
        <translation>Palabras y niños</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="120"/>
        <source>Scelta della pagina</source>
        <translation>Elección de la página</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="121"/>
        <source>Parole</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="122"/>
        <source>Bambini</source>
        <translation>Niños</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="162"/>
        <location filename="../WordsWindow.cpp" line="170"/>
        <source>Le mie parole</source>
        <translation>Mis palabras</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="164"/>
        <source>Parole del gioco, solo da guardare</source>
        <translation>Palabras del juego, solo para mirar</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="168"/>
        <source>Elenchi delle parole</source>
        <translation>Listas de palabras</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="169"/>
        <source>Scelta dell&apos;elenco</source>
        <translation>Elección de la lista</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="171"/>
        <source>Parole del gioco</source>
        <translation>Palabras del juego</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="173"/>
        <source>&amp;Aggiungi foto…</source>
        <translation>&amp;Añadir fotos…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="174"/>
        <source>Aggiungi foto</source>
        <translation>Añadir fotos</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="175"/>
        <source>Scegli una o più foto da trasformare in parole (Ctrl+O)</source>
        <translation>Elige una o varias fotos para convertirlas en palabras (Ctrl+O)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="176"/>
        <source>Aggiungi &amp;cartella…</source>
        <translation>Añadir &amp;carpeta…</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="177"/>
        <source>Aggiungi tutte le foto di una cartella</source>
        <translation>Añadir todas las fotos de una carpeta</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="178"/>
        <source>Tutte le foto di una cartella: quelle col nome di una parola diventano subito parole, le altre aspettano che tu scriva la parola</source>
        <translation>Todas las fotos de una carpeta: las que tienen el nombre de una palabra se convierten en palabras enseguida; las demás esperan a que escribas la palabra</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="180"/>
        <source>Ri&amp;nomina</source>
        <translation>Re&amp;nombrar</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="181"/>
        <source>Rinomina la parola scelta</source>
        <translation>Renombrar la palabra elegida</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="182"/>
        <source>Cambia la parola o la sillaba della parola scelta (F2)</source>
        <translation>Cambiar la palabra o la sílaba de la palabra elegida (F2)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="183"/>
        <source>Ri&amp;muovi</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="184"/>
        <source>Ann&amp;ulla</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="185"/>
        <source>Annulla l&apos;ultima modifica</source>
        <translation>Deshacer el último cambio</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="186"/>
        <source>Annulla l&apos;ultima modifica alle parole, una alla volta fino alla prima (Ctrl+Z)</source>
        <translation>Deshacer el último cambio de las palabras, uno a uno hasta el primero (Ctrl+Z)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="187"/>
        <source>Rip&amp;eti</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="188"/>
        <source>Ripeti la modifica annullata</source>
        <translation>Rehacer el cambio deshecho</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="189"/>
        <source>Rifà l&apos;ultima modifica annullata (Ctrl+Maiusc+Z o Ctrl+Y)</source>
        <translation>Rehace el último cambio deshecho (Ctrl+Mayús+Z o Ctrl+Y)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="191"/>
        <source>Con&amp;verti</source>
        <translation>Con&amp;vertir</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="192"/>
        <source>Converti le immagini che il gioco non mostra</source>
        <translation>Convertir las imágenes que el juego no muestra</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="193"/>
        <source>Trasforma in JPEG, con lo stesso nome, le tue immagini che il gioco non riesce a mostrare (Ctrl+Z le rimette com&apos;erano)</source>
        <translation>Convierte en JPEG, con el mismo nombre, tus imágenes que el juego no puede mostrar (Ctrl+Z las deja como estaban)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="334"/>
        <source>Le mie parole (%1)</source>
        <translation>Mis palabras (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="337"/>
        <source>Parole del gioco (%1)</source>
        <translation>Palabras del juego (%1)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="378"/>
        <source>Togli la foto nuova senza salvarla</source>
        <translation>Quitar la foto nueva sin guardarla</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="379"/>
        <source>Toglie la foto nuova senza salvarla: nessuna parola cambia (Canc)</source>
        <translation>Quita la foto nueva sin guardarla: ninguna palabra cambia (Supr)</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="381"/>
        <source>Rimuovi la parola scelta</source>
        <translation>Quitar la palabra elegida</translation>
    </message>
    <message>
        <location filename="../WordsWindow.cpp" line="382"/>
        <source>Rimuove l&apos;immagine e la voce della parola scelta (Canc)</source>
        <translation>Quita la imagen y la voz de la palabra elegida (Supr)</translation>
    </message>
</context>
</TS>
