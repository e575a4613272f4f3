<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>BoardAccessibility</name>
    <message>
        <location filename="../BoardAccessibility.cpp" line="172"/>
        <source>sillaba da collocare</source>
        <translation>syllable to place</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="173"/>
        <source>tessera %1: vuota</source>
        <translation>tile %1: empty</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="174"/>
        <source>casella della riga %1</source>
        <translation>box of row %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="178"/>
        <source>resto della parola, riga %1</source>
        <translation>rest of the word, row %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="180"/>
        <source>nuova partita</source>
        <translation>new game</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="181"/>
        <source>esci dal gioco</source>
        <translation>leave the game</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="182"/>
        <source>parola da completare</source>
        <translation>word to complete</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="183"/>
        <source>parole trovate</source>
        <translation>words found</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="185"/>
        <source>lingua</source>
        <translation>language</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="186"/>
        <source>apre l&apos;elenco delle lingue</source>
        <translation>opens the list of languages</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="190"/>
        <source>lettere maiuscole</source>
        <translation>capital letters</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="195"/>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="219"/>
        <source>giusto: %1. %2</source>
        <translation>right: %1. %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="224"/>
        <source>sbagliato, non è la riga %1. %2</source>
        <translation>wrong, it is not row %1. %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="229"/>
        <source>hai vinto! %1</source>
        <translation>you won! %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="234"/>
        <source>parole trovate: %1 su %2</source>
        <translation>words found: %1 of %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="244"/>
        <source>riga %1: vuota</source>
        <translation>row %1: empty</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="246"/>
        <source>riga %1: %2 %3, completata</source>
        <translation>row %1: %2 %3, complete</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="248"/>
        <source>riga %1: vuota, …%2</source>
        <translation>row %1: empty, …%2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="279"/>
        <source>immagine della parola</source>
        <translation>picture of the word</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="282"/>
        <source>immagine della parola: %1</source>
        <translation>picture of the word: %1</translation>
    </message>
</context>
<context>
    <name>ChildrenAtPlay</name>
    <message>
        <location filename="../ChildrenAtPlay.cpp" line="199"/>
        <source>Non registro i giochi: %1</source>
        <translation>The games are not being recorded: %1</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <location filename="../ExitQuestion.cpp" line="112"/>
        <source>Vuoi uscire dal gioco?</source>
        <translation>Do you want to leave the game?</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="113"/>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="114"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="115"/>
        <source>Sì, esci dal gioco</source>
        <translation>Yes, leave the game</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="116"/>
        <source>No, continua a giocare</source>
        <translation>No, keep playing</translation>
    </message>
</context>
<context>
    <name>PlayerBadge</name>
    <message>
        <location filename="../PlayerBadge.cpp" line="47"/>
        <source>Gioca %1</source>
        <translation>%1 is playing</translation>
    </message>
    <message>
        <location filename="../PlayerBadge.cpp" line="48"/>
        <source>Cambia giocatore</source>
        <translation>Change player</translation>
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
    <name>SoundToggle</name>
    <message>
        <location filename="../SoundToggle.cpp" line="52"/>
        <source>Suono</source>
        <translation>Sound</translation>
    </message>
    <message>
        <location filename="../SoundToggle.cpp" line="58"/>
        <source>Suono acceso</source>
        <translation>Sound on</translation>
    </message>
    <message>
        <location filename="../SoundToggle.cpp" line="58"/>
        <source>Suono spento</source>
        <translation>Sound off</translation>
    </message>
</context>
<context>
    <name>StartLanguage</name>
    <message>
        <location filename="../StartLanguage.cpp" line="65"/>
        <source>--language vuole una lingua: una tra %1</source>
        <translation>--language needs a language: one of %1</translation>
    </message>
    <message>
        <location filename="../StartLanguage.cpp" line="67"/>
        <source>lingua sconosciuta «%1»: scegline una tra %2</source>
        <translation>unknown language “%1”: choose one of %2</translation>
    </message>
</context>
<context>
    <name>WhoPlays</name>
    <message>
        <location filename="../WhoPlays.cpp" line="36"/>
        <location filename="../WhoPlays.cpp" line="226"/>
        <source>Chi gioca?</source>
        <translation>Who is playing?</translation>
    </message>
</context>
</TS>
