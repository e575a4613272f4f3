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
        <location filename="../ChildrenAtPlay.cpp" line="191"/>
        <source>Non registro i giochi: %1</source>
        <translation>The games are not being recorded: %1</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <location filename="../ExitQuestion.cpp" line="110"/>
        <source>Vuoi uscire dal gioco?</source>
        <translation>Do you want to leave the game?</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="111"/>
        <source>Sì</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="112"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="113"/>
        <source>Sì, esci dal gioco</source>
        <translation>Yes, leave the game</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="114"/>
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
    <name>WhoPlays</name>
    <message>
        <location filename="../WhoPlays.cpp" line="36"/>
        <location filename="../WhoPlays.cpp" line="226"/>
        <source>Chi gioca?</source>
        <translation>Who is playing?</translation>
    </message>
</context>
</TS>
