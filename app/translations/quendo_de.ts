<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="it">
<context>
    <name>BoardAccessibility</name>
    <message>
        <location filename="../BoardAccessibility.cpp" line="172"/>
        <source>sillaba da collocare</source>
        <translation>Silbe zum Einsetzen</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="173"/>
        <source>tessera %1: vuota</source>
        <translation>Plättchen %1: leer</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="174"/>
        <source>casella della riga %1</source>
        <translation>Feld der Reihe %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="178"/>
        <source>resto della parola, riga %1</source>
        <translation>Rest des Wortes, Reihe %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="180"/>
        <source>nuova partita</source>
        <translation>neues Spiel</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="181"/>
        <source>esci dal gioco</source>
        <translation>Spiel beenden</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="182"/>
        <source>parola da completare</source>
        <translation>Wort zum Ergänzen</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="183"/>
        <source>parole trovate</source>
        <translation>gefundene Wörter</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="185"/>
        <source>lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="186"/>
        <source>apre l&apos;elenco delle lingue</source>
        <translation>öffnet die Liste der Sprachen</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="190"/>
        <source>lettere maiuscole</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="195"/>
        <source>Lingua</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="219"/>
        <source>giusto: %1. %2</source>
        <translation>richtig: %1. %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="224"/>
        <source>sbagliato, non è la riga %1. %2</source>
        <translation>falsch, das ist nicht Reihe %1. %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="229"/>
        <source>hai vinto! %1</source>
        <translation>du hast gewonnen! %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="234"/>
        <source>parole trovate: %1 su %2</source>
        <translation>gefundene Wörter: %1 von %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="244"/>
        <source>riga %1: vuota</source>
        <translation>Reihe %1: leer</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="246"/>
        <source>riga %1: %2 %3, completata</source>
        <translation>Reihe %1: %2 %3, fertig</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="248"/>
        <source>riga %1: vuota, …%2</source>
        <translation>Reihe %1: leer, …%2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="279"/>
        <source>immagine della parola</source>
        <translation>Bild des Wortes</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="282"/>
        <source>immagine della parola: %1</source>
        <translation>Bild des Wortes: %1</translation>
    </message>
</context>
<context>
    <name>ChildrenAtPlay</name>
    <message>
        <location filename="../ChildrenAtPlay.cpp" line="199"/>
        <source>Non registro i giochi: %1</source>
        <translation>Die Spiele werden nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <location filename="../ExitQuestion.cpp" line="112"/>
        <source>Vuoi uscire dal gioco?</source>
        <translation>Willst du das Spiel beenden?</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="113"/>
        <source>Sì</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="114"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="115"/>
        <source>Sì, esci dal gioco</source>
        <translation>Ja, Spiel beenden</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="116"/>
        <source>No, continua a giocare</source>
        <translation>Nein, weiterspielen</translation>
    </message>
</context>
<context>
    <name>PlayerBadge</name>
    <message>
        <location filename="../PlayerBadge.cpp" line="47"/>
        <source>Gioca %1</source>
        <translation>%1 spielt</translation>
    </message>
    <message>
        <location filename="../PlayerBadge.cpp" line="48"/>
        <source>Cambia giocatore</source>
        <translation>Spieler wechseln</translation>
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
    <name>SoundToggle</name>
    <message>
        <location filename="../SoundToggle.cpp" line="52"/>
        <source>Suono</source>
        <translation>Ton</translation>
    </message>
    <message>
        <location filename="../SoundToggle.cpp" line="58"/>
        <source>Suono acceso</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <location filename="../SoundToggle.cpp" line="58"/>
        <source>Suono spento</source>
        <translation>Ton aus</translation>
    </message>
</context>
<context>
    <name>StartLanguage</name>
    <message>
        <location filename="../StartLanguage.cpp" line="65"/>
        <source>--language vuole una lingua: una tra %1</source>
        <translation>--language braucht eine Sprache: eine von %1</translation>
    </message>
    <message>
        <location filename="../StartLanguage.cpp" line="67"/>
        <source>lingua sconosciuta «%1»: scegline una tra %2</source>
        <translation>unbekannte Sprache „%1“: wähle eine von %2</translation>
    </message>
</context>
<context>
    <name>WhoPlays</name>
    <message>
        <location filename="../WhoPlays.cpp" line="36"/>
        <location filename="../WhoPlays.cpp" line="226"/>
        <source>Chi gioca?</source>
        <translation>Wer spielt?</translation>
    </message>
</context>
</TS>
