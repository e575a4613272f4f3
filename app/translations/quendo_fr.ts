<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="it">
<context>
    <name>BoardAccessibility</name>
    <message>
        <location filename="../BoardAccessibility.cpp" line="172"/>
        <source>sillaba da collocare</source>
        <translation>syllabe à placer</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="173"/>
        <source>tessera %1: vuota</source>
        <translation>tuile %1&#xa0;: vide</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="174"/>
        <source>casella della riga %1</source>
        <translation>case de la ligne %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="178"/>
        <source>resto della parola, riga %1</source>
        <translation>reste du mot, ligne %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="180"/>
        <source>nuova partita</source>
        <translation>nouvelle partie</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="181"/>
        <source>esci dal gioco</source>
        <translation>quitter le jeu</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="182"/>
        <source>parola da completare</source>
        <translation>mot à compléter</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="183"/>
        <source>parole trovate</source>
        <translation>mots trouvés</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="185"/>
        <source>lingua</source>
        <translation>langue</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="186"/>
        <source>apre l&apos;elenco delle lingue</source>
        <translation>ouvre la liste des langues</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="190"/>
        <source>lettere maiuscole</source>
        <translation>lettres majuscules</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="195"/>
        <source>Lingua</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="219"/>
        <source>giusto: %1. %2</source>
        <translation>juste&#xa0;: %1. %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="224"/>
        <source>sbagliato, non è la riga %1. %2</source>
        <translation>faux, ce n&apos;est pas la ligne %1. %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="229"/>
        <source>hai vinto! %1</source>
        <translation>tu as gagné&#xa0;! %1</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="234"/>
        <source>parole trovate: %1 su %2</source>
        <translation>mots trouvés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="244"/>
        <source>riga %1: vuota</source>
        <translation>ligne %1&#xa0;: vide</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="246"/>
        <source>riga %1: %2 %3, completata</source>
        <translation>ligne %1&#xa0;: %2 %3, complétée</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="248"/>
        <source>riga %1: vuota, …%2</source>
        <translation>ligne %1&#xa0;: vide, …%2</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="279"/>
        <source>immagine della parola</source>
        <translation>image du mot</translation>
    </message>
    <message>
        <location filename="../BoardAccessibility.cpp" line="282"/>
        <source>immagine della parola: %1</source>
        <translation>image du mot&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ChildrenAtPlay</name>
    <message>
        <location filename="../ChildrenAtPlay.cpp" line="191"/>
        <source>Non registro i giochi: %1</source>
        <translation>Les parties ne sont pas enregistrées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ExitQuestion</name>
    <message>
        <location filename="../ExitQuestion.cpp" line="110"/>
        <source>Vuoi uscire dal gioco?</source>
        <translation>Tu veux quitter le jeu&#xa0;?</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="111"/>
        <source>Sì</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="112"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="113"/>
        <source>Sì, esci dal gioco</source>
        <translation>Oui, quitter le jeu</translation>
    </message>
    <message>
        <location filename="../ExitQuestion.cpp" line="114"/>
        <source>No, continua a giocare</source>
        <translation>Non, continuer à jouer</translation>
    </message>
</context>
<context>
    <name>PlayerBadge</name>
    <message>
        <location filename="../PlayerBadge.cpp" line="47"/>
        <source>Gioca %1</source>
        <translation>%1 joue</translation>
    </message>
    <message>
        <location filename="../PlayerBadge.cpp" line="48"/>
        <source>Cambia giocatore</source>
        <translation>Changer de joueur</translation>
    </message>
</context>
<context>
    <name>SoundToggle</name>
    <message>
        <location filename="../SoundToggle.cpp" line="52"/>
        <source>Suono</source>
        <translation>Son</translation>
    </message>
    <message>
        <location filename="../SoundToggle.cpp" line="58"/>
        <source>Suono acceso</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <location filename="../SoundToggle.cpp" line="58"/>
        <source>Suono spento</source>
        <translation>Son coupé</translation>
    </message>
</context>
<context>
    <name>WhoPlays</name>
    <message>
        <location filename="../WhoPlays.cpp" line="36"/>
        <location filename="../WhoPlays.cpp" line="226"/>
        <source>Chi gioca?</source>
        <translation>Qui joue&#xa0;?</translation>
    </message>
</context>
</TS>
