<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="it">
<context>
    <name>BoardAccessibility</name>
    <message>
        <location filename="../BoardAccessibility.cpp" line="172"/>
        <source>sillaba da collocare</source>
        <translation>sílaba para colocar</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="173"/>
        <source>tessera %1: vuota</source>
        <translation>ficha %1: vacía</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="174"/>
        <source>casella della riga %1</source>
        <translation>casilla de la fila %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="178"/>
        <source>resto della parola, riga %1</source>
        <translation>resto de la palabra, fila %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="180"/>
        <source>nuova partita</source>
        <translation>nueva partida</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="181"/>
        <source>esci dal gioco</source>
        <translation>salir del juego</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="182"/>
        <source>parola da completare</source>
        <translation>palabra para completar</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="183"/>
        <source>parole trovate</source>
        <translation>palabras encontradas</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="185"/>
        <source>lingua</source>
        <translation>idioma</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="186"/>
        <source>apre l&apos;elenco delle lingue</source>
        <translation>abre la lista de idiomas</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="190"/>
        <source>lettere maiuscole</source>
        <translation>letras mayúsculas</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="195"/>
        <source>Lingua</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="219"/>
        <source>giusto: %1. %2</source>
        <translation>correcto: %1. %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="224"/>
        <source>sbagliato, non è la riga %1. %2</source>
        <translation>incorrecto, no es la fila %1. %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="229"/>
        <source>hai vinto! %1</source>
        <translation>¡has ganado! %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="234"/>
        <source>parole trovate: %1 su %2</source>
        <translation>palabras encontradas: %1 de %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="244"/>
        <source>riga %1: vuota</source>
        <translation>fila %1: vacía</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="246"/>
        <source>riga %1: %2 %3, completata</source>
        <translation>fila %1: %2 %3, completada</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="248"/>
        <source>riga %1: vuota, …%2</source>
        <translation>fila %1: vacía, …%2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="279"/>
        <source>immagine della parola</source>
        <translation>imagen de la palabra</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="282"/>
        <source>immagine della parola: %1</source>
        <translation>imagen de la palabra: %1</translation>
    </message>
</context>
<context>
    <name>ChildrenAtPlay</name>
    <message>
        <location filename="../ChildrenAtPlay.cpp" line="199"/>
        <source>Non registro i giochi: %1</source>
        <translation>No se guardan las partidas: %1</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <location filename="../ExitQuestion.cpp" line="112"/>
        <source>Vuoi uscire dal gioco?</source>
        <translation>¿Quieres salir del juego?</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="113"/>
        <source>Sì</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="114"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="115"/>
        <source>Sì, esci dal gioco</source>
        <translation>Sí, salir del juego</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="116"/>
        <source>No, continua a giocare</source>
        <translation>No, seguir jugando</translation>
    </message>
</context>
<context>
    <name>PlayerBadge</name>
    <message>
        <location filename="../PlayerBadge.cpp" line="47"/>
        <source>Gioca %1</source>
        <translation>Juega %1</translation>
    </message>
    <message>
        <location filename="../PlayerBadge.cpp" line="48"/>
        <source>Cambia giocatore</source>
        <translation>Cambiar de jugador</translation>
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
    <name>SoundToggle</name>
    <message>
        <location filename="../SoundToggle.cpp" line="52"/>
        <source>Suono</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <location filename="../SoundToggle.cpp" line="58"/>
        <source>Suono acceso</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <location filename="../SoundToggle.cpp" line="58"/>
        <source>Suono spento</source>
        <translation>Sonido desactivado</translation>
    </message>
</context>
<context>
    <name>StartLanguage</name>
    <message>
        <location filename="../StartLanguage.cpp" line="65"/>
        <source>--language vuole una lingua: una tra %1</source>
        <translation>--language necesita un idioma: uno de %1</translation>
    </message>
    <message>
        <location filename="../StartLanguage.cpp" line="67"/>
        <source>lingua sconosciuta «%1»: scegline una tra %2</source>
        <translation>idioma desconocido «%1»: elige uno de %2</translation>
    </message>
</context>
<context>
    <name>WhoPlays</name>
    <message>
        <location filename="../WhoPlays.cpp" line="36"/>
        <location filename="../WhoPlays.cpp" line="226"/>
        <source>Chi gioca?</source>
        <translation>¿Quién juega?</translation>
    </message>
</context>
</TS>
