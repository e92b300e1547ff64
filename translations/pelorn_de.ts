<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<!-- The German texts of the library. "Strings": the string table, by number (the comment).
     "Templates": texts that dialog templates and menus carry inline, and captions. -->
<context>
    <name>Strings</name>
    <message>
        <source>New Scheme</source>
        <comment>111</comment>
        <translation>Neues Schema</translation>
    </message>
    <message>
        <source>%s is already in the list.</source>
        <comment>173</comment>
        <translation>%s ist bereits in der Liste.</translation>
    </message>
    <message>
        <source>Put the default session folder back into the box?</source>
        <comment>174</comment>
        <translation>Den Standardordner für Sitzungen wieder in das Feld eintragen?</translation>
    </message>
    <message>
        <source>Remove "%s" from the sessions opened at start?</source>
        <comment>175</comment>
        <translation>„%s“ aus den beim Start geöffneten Sitzungen entfernen?</translation>
    </message>
    <message>
        <source>Remove the %d selected entries from the sessions opened at start?</source>
        <comment>176</comment>
        <translation>Die %d ausgewählten Einträge aus den beim Start geöffneten Sitzungen entfernen?</translation>
    </message>
    <message>
        <source>Put the default log folder back into the box?</source>
        <comment>177</comment>
        <translation>Den Standardordner für Protokolle wieder in das Feld eintragen?</translation>
    </message>
    <message>
        <source>Menu command</source>
        <comment>568</comment>
        <translation>Menübefehl</translation>
    </message>
    <message>
        <source>Send text</source>
        <comment>569</comment>
        <translation>Text senden</translation>
    </message>
    <message>
        <source>Run script</source>
        <comment>570</comment>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Launch application</source>
        <comment>571</comment>
        <translation>Anwendung starten</translation>
    </message>
    <message>
        <source>Send text file</source>
        <comment>572</comment>
        <translation>Textdatei senden</translation>
    </message>
    <message>
        <source>The folder "%s" does not exist. Do you want to create it?</source>
        <comment>751</comment>
        <translation>Der Ordner „%s“ existiert nicht. Möchten Sie ihn anlegen?</translation>
    </message>
    <message>
        <source>Add Search Engine</source>
        <comment>752</comment>
        <translation>Suchmaschine hinzufügen</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>753</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>754</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Query address</source>
        <comment>755</comment>
        <translation>Abfrageadresse</translation>
    </message>
    <message>
        <source>(No search engine)</source>
        <comment>756</comment>
        <translation>(Keine Suchmaschine)</translation>
    </message>
    <message>
        <source>https://www.example.com/search?q=%s</source>
        <comment>757</comment>
        <translation>https://www.example.com/search?q=%s</translation>
    </message>
    <message>
        <source>The search engines could not be saved in %s. The file cannot be read as a settings file or cannot be written; nothing in it was changed.</source>
        <comment>758</comment>
        <translation>Die Suchmaschinen konnten nicht in %s gespeichert werden. Die Datei lässt sich nicht als Einstellungsdatei lesen oder nicht schreiben; an ihr wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Remove the search engine "%s"?</source>
        <comment>759</comment>
        <translation>Die Suchmaschine „%s“ entfernen?</translation>
    </message>
    <message>
        <source>Remove the %d selected search engines?</source>
        <comment>760</comment>
        <translation>Die %d ausgewählten Suchmaschinen entfernen?</translation>
    </message>
    <message>
        <source>Default icon of the action</source>
        <comment>770</comment>
        <translation>Standardsymbol der Aktion</translation>
    </message>
    <message>
        <source>Star</source>
        <comment>771</comment>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Heart</source>
        <comment>772</comment>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Flag</source>
        <comment>773</comment>
        <translation>Fahne</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>774</comment>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Diamond</source>
        <comment>775</comment>
        <translation>Raute</translation>
    </message>
    <message>
        <source>Circle</source>
        <comment>776</comment>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Square</source>
        <comment>777</comment>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>Triangle</source>
        <comment>778</comment>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Plus</source>
        <comment>779</comment>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Icon preview</source>
        <comment>1087</comment>
        <translation>Symbolvorschau</translation>
    </message>
    <message>
        <source>Co&amp;mmand:</source>
        <comment>1088</comment>
        <translation>&amp;Befehl:</translation>
    </message>
    <message>
        <source>Te&amp;xt to send:</source>
        <comment>1089</comment>
        <translation>Zu sendender Te&amp;xt:</translation>
    </message>
    <message>
        <source>&amp;Path:</source>
        <comment>1090</comment>
        <translation>&amp;Pfad:</translation>
    </message>
    <message>
        <source>Please choose the menu command to run.</source>
        <comment>1091</comment>
        <translation>Bitte wählen Sie den auszuführenden Menübefehl.</translation>
    </message>
    <message>
        <source>A key's script or program path cannot contain "|". Please choose another path.</source>
        <comment>1096</comment>
        <translation>Der Skript- oder Programmpfad einer Taste darf kein „|“ enthalten. Bitte wählen Sie einen anderen Pfad.</translation>
    </message>
    <message>
        <source>A key's description cannot contain ";". Please change the description.</source>
        <comment>1097</comment>
        <translation>Die Beschreibung einer Taste darf kein „;“ enthalten. Bitte ändern Sie die Beschreibung.</translation>
    </message>
    <message>
        <source>Scripts (*.py;*.js;*.vbs;*.sh)|*.py;*.js;*.vbs;*.sh|All Files (*.*)|*.*||</source>
        <comment>1098</comment>
        <translation>Skripte (*.py;*.js;*.vbs;*.sh)|*.py;*.js;*.vbs;*.sh|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Text Files (*.txt)|*.txt|All Files (*.*)|*.*||</source>
        <comment>1099</comment>
        <translation>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>Customise Key</source>
        <comment>1100</comment>
        <translation>Taste anpassen</translation>
    </message>
    <message>
        <source>Add Quick Button</source>
        <comment>1101</comment>
        <translation>Schnellschaltfläche hinzufügen</translation>
    </message>
    <message>
        <source>Edit Quick Button</source>
        <comment>1102</comment>
        <translation>Schnellschaltfläche bearbeiten</translation>
    </message>
    <message>
        <source>The quick button set could not be saved to "%s": %s.</source>
        <comment>1103</comment>
        <translation>Der Satz Schnellschaltflächen konnte nicht in „%s“ gespeichert werden: %s.</translation>
    </message>
    <message>
        <source>Narrow</source>
        <comment>1310</comment>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>1311</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Wide</source>
        <comment>1312</comment>
        <translation>Breit</translation>
    </message>
    <message>
        <source>No limit</source>
        <comment>1313</comment>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>5001</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <comment>5002</comment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>5003</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>5004</comment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Attributes</source>
        <comment>5005</comment>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Owner</source>
        <comment>5006</comment>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Name, in %s</source>
        <comment>5007</comment>
        <translation>Name, in %s</translation>
    </message>
    <message>
        <source>A colour scheme named "XXX" already exists. What do you want to do with the scheme being imported?</source>
        <comment>14140</comment>
        <translation>Ein Farbschema namens „XXX“ existiert bereits. Was soll mit dem zu importierenden Schema geschehen?</translation>
    </message>
    <message>
        <source>Import Colour Schemes</source>
        <comment>14141</comment>
        <translation>Farbschemata importieren</translation>
    </message>
    <message>
        <source>Colour Schemes|*.scs;*.pcs;*.itermcolors;*.json;*.colorscheme;*.Xresources;*.xresources;*.Xdefaults;*.yaml;*.yml|Pelorn Colour Schemes (*.scs, *.pcs)|*.scs;*.pcs|Property Lists (*.itermcolors)|*.itermcolors|JSON Schemes (*.json)|*.json|Colour Scheme Files (*.colorscheme)|*.colorscheme|X Resources|*.Xresources;*.xresources;*.Xdefaults|base16 Schemes (*.yaml, *.yml)|*.yaml;*.yml|All Files (*.*)|*.*||</source>
        <comment>14142</comment>
        <translation>Farbschemata|*.scs;*.pcs;*.itermcolors;*.json;*.colorscheme;*.Xresources;*.xresources;*.Xdefaults;*.yaml;*.yml|Pelorn-Farbschemata (*.scs, *.pcs)|*.scs;*.pcs|Property-Listen (*.itermcolors)|*.itermcolors|JSON-Schemata (*.json)|*.json|Farbschema-Dateien (*.colorscheme)|*.colorscheme|X-Ressourcen|*.Xresources;*.xresources;*.Xdefaults|base16-Schemata (*.yaml, *.yml)|*.yaml;*.yml|Alle Dateien (*.*)|*.*||</translation>
    </message>
    <message>
        <source>The file "%s" cannot be imported: %s.</source>
        <comment>14143</comment>
        <translation>Die Datei „%s“ kann nicht importiert werden: %s.</translation>
    </message>
    <message>
        <source>The file "%s" was not imported: it cannot be read, or a color scheme of its name already exists.</source>
        <comment>14144</comment>
        <translation>Die Datei „%s“ wurde nicht importiert: Sie ist nicht lesbar, oder ein Farbschema ihres Namens existiert bereits.</translation>
    </message>
    <message>
        <source>The two passwords are not the same. Please type the password again.</source>
        <comment>25800</comment>
        <translation>Die beiden Kennwörter stimmen nicht überein. Bitte geben Sie das Kennwort erneut ein.</translation>
    </message>
    <message>
        <source>Screen Lock Password</source>
        <comment>25802</comment>
        <translation>Kennwort der Bildschirmsperre</translation>
    </message>
    <message>
        <source>The screen lock password could not be protected, so the one stored before is kept. Please set the password again.</source>
        <comment>25803</comment>
        <translation>Das Kennwort der Bildschirmsperre konnte nicht geschützt werden, daher bleibt das bisher gespeicherte erhalten. Bitte legen Sie das Kennwort erneut fest.</translation>
    </message>
    <message>
        <source>The current master password is not correct.</source>
        <comment>25810</comment>
        <translation>Das aktuelle Hauptkennwort ist nicht richtig.</translation>
    </message>
    <message>
        <source>The new password and its confirmation are not the same.</source>
        <comment>25811</comment>
        <translation>Das neue Kennwort und seine Bestätigung stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Please type the new master password.</source>
        <comment>25812</comment>
        <translation>Bitte geben Sie das neue Hauptkennwort ein.</translation>
    </message>
    <message>
        <source>The master password could not be stored. The one stored before is kept.</source>
        <comment>25813</comment>
        <translation>Das Hauptkennwort konnte nicht gespeichert werden. Das bisher gespeicherte bleibt erhalten.</translation>
    </message>
    <message>
        <source>The stored master password cannot be read, so the current one cannot be checked. Replace it with the new one?</source>
        <comment>25814</comment>
        <translation>Das gespeicherte Hauptkennwort ist nicht lesbar, daher kann das aktuelle nicht geprüft werden. Durch das neue ersetzen?</translation>
    </message>
    <message>
        <source>Master Password</source>
        <comment>25815</comment>
        <translation>Hauptkennwort</translation>
    </message>
    <message>
        <source>The master password protects the passwords saved with your sessions.</source>
        <comment>25816</comment>
        <translation>Das Hauptkennwort schützt die mit Ihren Sitzungen gespeicherten Kennwörter.</translation>
    </message>
    <message>
        <source>Type the current master password, then the new one twice.</source>
        <comment>25817</comment>
        <translation>Geben Sie das aktuelle Hauptkennwort ein, dann zweimal das neue.</translation>
    </message>
    <message>
        <source>Current session</source>
        <comment>33013</comment>
        <translation>Aktuelle Sitzung</translation>
    </message>
    <message>
        <source>Sessions of the current tab group</source>
        <comment>33014</comment>
        <translation>Sitzungen der aktuellen Tabgruppe</translation>
    </message>
    <message>
        <source>Visible sessions</source>
        <comment>33015</comment>
        <translation>Sichtbare Sitzungen</translation>
    </message>
    <message>
        <source>All sessions of this window</source>
        <comment>33016</comment>
        <translation>Alle Sitzungen dieses Fensters</translation>
    </message>
    <message>
        <source>All sessions of every window</source>
        <comment>33017</comment>
        <translation>Alle Sitzungen aller Fenster</translation>
    </message>
    <message>
        <source>Connected sessions</source>
        <comment>33018</comment>
        <translation>Verbundene Sitzungen</translation>
    </message>
    <message>
        <source>Pattern</source>
        <comment>51000</comment>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Regex</source>
        <comment>51001</comment>
        <translation>Regex</translation>
    </message>
    <message>
        <source>Case sensitive</source>
        <comment>51002</comment>
        <translation>Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>Edit Ignore Entry</source>
        <comment>51003</comment>
        <translation>Ignoriereintrag bearbeiten</translation>
    </message>
    <message>
        <source>The ignore list could not be saved to %s.</source>
        <comment>51004</comment>
        <translation>Die Ignorierliste konnte nicht in %s gespeichert werden.</translation>
    </message>
    <message>
        <source>Delete the pattern "%s" from the ignore list?</source>
        <comment>51005</comment>
        <translation>Das Muster „%s“ aus der Ignorierliste löschen?</translation>
    </message>
    <message>
        <source>Delete the %d selected patterns from the ignore list?</source>
        <comment>51006</comment>
        <translation>Die %d ausgewählten Muster aus der Ignorierliste löschen?</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <comment>61712</comment>
        <translation>Bitte geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a positive integer.</source>
        <comment>61713</comment>
        <translation>Bitte geben Sie eine positive ganze Zahl ein.</translation>
    </message>
    <message>
        <source>Enter no more than %d characters.</source>
        <comment>61714</comment>
        <translation>Geben Sie höchstens %d Zeichen ein.</translation>
    </message>
    <message>
        <source>Enter an integer between %d and %d.</source>
        <comment>61715</comment>
        <translation>Geben Sie eine ganze Zahl zwischen %d und %d ein.</translation>
    </message>
    <message>
        <source>Please enter an unsigned integer.</source>
        <comment>61728</comment>
        <translation>Bitte geben Sie eine nicht negative ganze Zahl ein.</translation>
    </message>
    <message>
        <source>The value %d is out of range. Please enter an integer between %d and %d.</source>
        <comment>61729</comment>
        <translation>Der Wert %d liegt außerhalb des Bereichs. Bitte geben Sie eine ganze Zahl zwischen %d und %d ein.</translation>
    </message>
    <message>
        <source>The file name is not valid. A file name cannot be empty or contain any of these characters:
\ / : * ? " &lt; &gt; |</source>
        <comment>61730</comment>
        <translation>Der Dateiname ist ungültig. Ein Dateiname darf nicht leer sein und keines dieser Zeichen enthalten:
\ / : * ? " &lt; &gt; |</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <comment>61731</comment>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>All Files</source>
        <comment>61732</comment>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>61733</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>61734</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>61735</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>61736</comment>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Browse for the %s</source>
        <comment>61737</comment>
        <translation>%s durchsuchen</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61738</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <comment>61739</comment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Open File</source>
        <comment>61740</comment>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File</source>
        <comment>61741</comment>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>The lock time must be a whole number of at least 1.</source>
        <comment>63011</comment>
        <translation>Die Sperrzeit muss eine ganze Zahl von mindestens 1 sein.</translation>
    </message>
    <message>
        <source>Screen Lock</source>
        <comment>63012</comment>
        <translation>Bildschirmsperre</translation>
    </message>
    <message>
        <source>Please enter a name for the colour scheme.</source>
        <comment>63455</comment>
        <translation>Bitte geben Sie einen Namen für das Farbschema ein.</translation>
    </message>
    <message>
        <source>A colour scheme of that name already exists. Please enter another name.</source>
        <comment>63479</comment>
        <translation>Ein Farbschema dieses Namens existiert bereits. Bitte geben Sie einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>Dialog box</source>
        <comment>63500</comment>
        <translation>Dialogfenster</translation>
    </message>
    <message>
        <source>Terminal window</source>
        <comment>63501</comment>
        <translation>Terminalfenster</translation>
    </message>
    <message>
        <source>Dialog box and terminal</source>
        <comment>63502</comment>
        <translation>Dialogfenster und Terminal</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <comment>63505</comment>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Show the context menu</source>
        <comment>63506</comment>
        <translation>Kontextmenü anzeigen</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>63507</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Copy the selection, or paste</source>
        <comment>63508</comment>
        <translation>Auswahl kopieren oder einfügen</translation>
    </message>
    <message>
        <source>Select the word</source>
        <comment>63509</comment>
        <translation>Wort auswählen</translation>
    </message>
    <message>
        <source>Extend the selection</source>
        <comment>63510</comment>
        <translation>Auswahl erweitern</translation>
    </message>
    <message>
        <source>Show the session list at start</source>
        <comment>63525</comment>
        <translation>Sitzungsliste beim Start anzeigen</translation>
    </message>
    <message>
        <source>New tab opens a local shell</source>
        <comment>63526</comment>
        <translation>Neuer Tab öffnet eine lokale Shell</translation>
    </message>
    <message>
        <source>Minimise to the notification area</source>
        <comment>63527</comment>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Session tabs in full screen</source>
        <comment>63528</comment>
        <translation>Sitzungstabs im Vollbild</translation>
    </message>
    <message>
        <source>Scroll bar in full screen</source>
        <comment>63529</comment>
        <translation>Bildlaufleiste im Vollbild</translation>
    </message>
    <message>
        <source>Cascade windows at the current size</source>
        <comment>63530</comment>
        <translation>Fenster in aktueller Größe überlappend anordnen</translation>
    </message>
    <message>
        <source>Confirm before exiting</source>
        <comment>63531</comment>
        <translation>Vor dem Beenden nachfragen</translation>
    </message>
    <message>
        <source>Confirm before closing a connected session</source>
        <comment>63532</comment>
        <translation>Vor dem Schließen einer verbundenen Sitzung nachfragen</translation>
    </message>
    <message>
        <source>Return to a local shell when a session closes</source>
        <comment>63533</comment>
        <translation>Nach dem Schließen einer Sitzung zur lokalen Shell zurückkehren</translation>
    </message>
    <message>
        <source>Clear the scroll buffer when a session closes</source>
        <comment>63534</comment>
        <translation>Scrollpuffer beim Schließen einer Sitzung leeren</translation>
    </message>
    <message>
        <source>Sessions</source>
        <comment>63535</comment>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Terminal</source>
        <comment>63536</comment>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Window</source>
        <comment>63537</comment>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Switch the input method to English on Esc</source>
        <comment>63538</comment>
        <translation>Eingabemethode bei Esc auf Englisch umschalten</translation>
    </message>
    <message>
        <source>Scripting</source>
        <comment>63539</comment>
        <translation>Skripte</translation>
    </message>
    <message>
        <source>Allow several sessions per tab</source>
        <comment>63540</comment>
        <translation>Mehrere Sitzungen pro Tab erlauben</translation>
    </message>
    <message>
        <source>Use the installed Python for scripts</source>
        <comment>63542</comment>
        <translation>Das installierte Python für Skripte verwenden</translation>
    </message>
    <message>
        <source>Double-click on a tab duplicates the SSH channel</source>
        <comment>63543</comment>
        <translation>Doppelklick auf einen Tab dupliziert den SSH-Kanal</translation>
    </message>
    <message>
        <source>Start with the system</source>
        <comment>63550</comment>
        <translation>Mit dem System starten</translation>
    </message>
    <message>
        <source>Start minimised to the notification area</source>
        <comment>63551</comment>
        <translation>Minimiert im Infobereich starten</translation>
    </message>
    <message>
        <source>Alt opens the menu</source>
        <comment>63552</comment>
        <translation>Alt öffnet das Menü</translation>
    </message>
    <message>
        <source>Smart selection with the middle button</source>
        <comment>63553</comment>
        <translation>Intelligente Auswahl mit der mittleren Maustaste</translation>
    </message>
    <message>
        <source>Show the session name when reconnecting</source>
        <comment>63554</comment>
        <translation>Sitzungsnamen beim erneuten Verbinden anzeigen</translation>
    </message>
    <message>
        <source>Save sessions automatically</source>
        <comment>63556</comment>
        <translation>Sitzungen automatisch speichern</translation>
    </message>
    <message>
        <source>Run as a single process</source>
        <comment>63557</comment>
        <translation>Als einzelner Prozess ausführen</translation>
    </message>
    <message>
        <source>Open SFTP in a tab</source>
        <comment>63558</comment>
        <translation>SFTP in einem Tab öffnen</translation>
    </message>
    <message>
        <source>Exit when every tab is closed</source>
        <comment>63559</comment>
        <translation>Beenden, wenn alle Tabs geschlossen sind</translation>
    </message>
    <message>
        <source>The command-line options must contain %FILEPATH where the file name goes.</source>
        <comment>63560</comment>
        <translation>Die Befehlszeilenoptionen müssen %FILEPATH an der Stelle des Dateinamens enthalten.</translation>
    </message>
    <message>
        <source>Please choose the program of the text editor.</source>
        <comment>63561</comment>
        <translation>Bitte wählen Sie das Programm des Texteditors.</translation>
    </message>
    <message>
        <source>Please enter the name of the text editor.</source>
        <comment>63562</comment>
        <translation>Bitte geben Sie den Namen des Texteditors ein.</translation>
    </message>
    <message>
        <source>Exit when the last tab is closed</source>
        <comment>63563</comment>
        <translation>Beenden, wenn der letzte Tab geschlossen wird</translation>
    </message>
    <message>
        <source>Title bar in full screen</source>
        <comment>63565</comment>
        <translation>Titelleiste im Vollbild</translation>
    </message>
    <message>
        <source>Highlight found text in the scroll buffer</source>
        <comment>63566</comment>
        <translation>Gefundenen Text im Scrollpuffer hervorheben</translation>
    </message>
    <message>
        <source>True colour terminal</source>
        <comment>63567</comment>
        <translation>Terminal mit True Color</translation>
    </message>
    <message>
        <source>Disable zoom with Ctrl and the wheel</source>
        <comment>63570</comment>
        <translation>Zoomen mit Strg und Mausrad abschalten</translation>
    </message>
    <message>
        <source>Print to the text editor</source>
        <comment>63571</comment>
        <translation>In den Texteditor drucken</translation>
    </message>
    <message>
        <source>Clear the history "%s" now?</source>
        <comment>63590</comment>
        <translation>Den Verlauf „%s“ jetzt löschen?</translation>
    </message>
    <message>
        <source>Clear %d histories now?</source>
        <comment>63591</comment>
        <translation>%d Verläufe jetzt löschen?</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>63596</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The session folder could not be moved. The sessions stay in the folder used before.</source>
        <comment>63597</comment>
        <translation>Der Sitzungsordner konnte nicht verschoben werden. Die Sitzungen bleiben im bisherigen Ordner.</translation>
    </message>
    <message>
        <source>Reset %d advanced options to their defaults?</source>
        <comment>63598</comment>
        <translation>%d erweiterte Einstellungen auf ihre Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset 1 advanced option to its default?</source>
        <comment>63599</comment>
        <translation>1 erweiterte Einstellung auf ihren Standardwert zurücksetzen?</translation>
    </message>
    <message>
        <source>Log Files (*.log)|*.log|All Files (*)|*||</source>
        <comment>63933</comment>
        <translation>Protokolldateien (*.log)|*.log|Alle Dateien (*)|*||</translation>
    </message>
    <message>
        <source>Session Files (*.pln)|*.pln|All Files (*)|*||</source>
        <comment>63934</comment>
        <translation>Sitzungsdateien (*.pln)|*.pln|Alle Dateien (*)|*||</translation>
    </message>
    <message>
        <source>Paste as it is</source>
        <comment>64090</comment>
        <translation>Unverändert einfügen</translation>
    </message>
    <message>
        <source>Ask before pasting</source>
        <comment>64091</comment>
        <translation>Vor dem Einfügen nachfragen</translation>
    </message>
    <message>
        <source>Paste as one line</source>
        <comment>64092</comment>
        <translation>Als eine Zeile einfügen</translation>
    </message>
    <message>
        <source>Replace the word delimiters with the default ones?</source>
        <comment>64093</comment>
        <translation>Die Worttrennzeichen durch die Standardzeichen ersetzen?</translation>
    </message>
    <message>
        <source>Replace the tab colour %s with the default colour %s?</source>
        <comment>64094</comment>
        <translation>Die Tabfarbe %s durch die Standardfarbe %s ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Label:</source>
        <comment>64187</comment>
        <translation>&amp;Beschriftung:</translation>
    </message>
    <message>
        <source>The connection log "%s" was not found.</source>
        <comment>64230</comment>
        <translation>Das Verbindungsprotokoll „%s“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Delete the %d selected items from the server?</source>
        <comment>64235</comment>
        <translation>Die %d ausgewählten Einträge vom Server löschen?</translation>
    </message>
    <message>
        <source>Not uploaded, as it is neither a file nor a folder (or is gone):&#10;%s</source>
        <comment>64241</comment>
        <translation>Nicht hochgeladen, da weder Datei noch Ordner (oder nicht mehr vorhanden):&#10;%s</translation>
    </message>
    <message>
        <source>A name holds "|" or "*", which the request to the session cannot carry. Nothing was sent.</source>
        <comment>64236</comment>
        <translation>Ein Name enthält „|“ oder „*“, was die Anfrage an die Sitzung nicht übertragen kann. Es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Delete "%s" from the server?</source>
        <comment>64237</comment>
        <translation>„%s“ vom Server löschen?</translation>
    </message>
    <message>
        <source>Delete the %d selected items?</source>
        <comment>64238</comment>
        <translation>Die %d ausgewählten Einträge löschen?</translation>
    </message>
    <message>
        <source>Delete "%s"?</source>
        <comment>64239</comment>
        <translation>„%s“ löschen?</translation>
    </message>
    <message>
        <source>This folder already holds an entry named "%s". Please choose another name.</source>
        <comment>64240</comment>
        <translation>Dieser Ordner enthält bereits einen Eintrag namens „%s“. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>No remote folder is open.
Open an SFTP session to browse its files here.
Double-click to open the session's file manager.</source>
        <comment>64251</comment>
        <translation>Kein entfernter Ordner ist geöffnet.
Öffnen Sie eine SFTP-Sitzung, um hier ihre Dateien zu durchsuchen.
Doppelklicken Sie, um den Dateimanager der Sitzung zu öffnen.</translation>
    </message>
    <message>
        <source>Filter names</source>
        <comment>64252</comment>
        <translation>Namen filtern</translation>
    </message>
    <message>
        <source>%d of %d shown</source>
        <comment>64253</comment>
        <translation>%d von %d angezeigt</translation>
    </message>
    <message>
        <source>%d hidden by the ignore list</source>
        <comment>64254</comment>
        <translation>%d durch die Ignorierliste ausgeblendet</translation>
    </message>
    <message>
        <source>%d shown from the ignore list</source>
        <comment>64255</comment>
        <translation>%d aus der Ignorierliste angezeigt</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>64256</comment>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <comment>64257</comment>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show the entries the ignore list hides</source>
        <comment>64258</comment>
        <translation>Die von der Ignorierliste ausgeblendeten Einträge anzeigen</translation>
    </message>
    <message>
        <source>Hide the entries the ignore list matches</source>
        <comment>64259</comment>
        <translation>Die Einträge der Ignorierliste wieder ausblenden</translation>
    </message>
    <message>
        <source>"%s" does not exist or cannot be used. Please enter another path.</source>
        <comment>64401</comment>
        <translation>„%s“ existiert nicht oder ist nicht verwendbar. Bitte geben Sie einen anderen Pfad ein.</translation>
    </message>
    <message>
        <source>No help page is installed for this topic (%s/%s).

The help pages are installed with the Pelorn packages under share/doc/pelorn/help.</source>
        <comment>64960</comment>
        <translation>Für dieses Thema ist keine Hilfeseite installiert (%s/%s).

Die Hilfeseiten werden mit den Pelorn-Paketen unter share/doc/pelorn/help installiert.</translation>
    </message>
    <message>
        <source>This name is already used by another search engine. Please choose another name.</source>
        <comment>65265</comment>
        <translation>Dieser Name wird bereits von einer anderen Suchmaschine verwendet. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>File: New Session</source>
        <comment>65297</comment>
        <translation>Datei: Neue Sitzung</translation>
    </message>
    <message>
        <source>File: Open Session</source>
        <comment>65298</comment>
        <translation>Datei: Sitzung öffnen</translation>
    </message>
    <message>
        <source>File: Save Session</source>
        <comment>65299</comment>
        <translation>Datei: Sitzung speichern</translation>
    </message>
    <message>
        <source>File: Session Properties</source>
        <comment>65300</comment>
        <translation>Datei: Sitzungseigenschaften</translation>
    </message>
    <message>
        <source>File: Reconnect All</source>
        <comment>65301</comment>
        <translation>Datei: Alle neu verbinden</translation>
    </message>
    <message>
        <source>File: Reconnect</source>
        <comment>65302</comment>
        <translation>Datei: Neu verbinden</translation>
    </message>
    <message>
        <source>File: Disconnect</source>
        <comment>65303</comment>
        <translation>Datei: Trennen</translation>
    </message>
    <message>
        <source>File: Open Session in File Transfer Mode</source>
        <comment>65304</comment>
        <translation>Datei: Sitzung im Dateiübertragungsmodus öffnen</translation>
    </message>
    <message>
        <source>Log: Start Logging</source>
        <comment>65305</comment>
        <translation>Protokoll: Protokollierung starten</translation>
    </message>
    <message>
        <source>Log: Stop Logging</source>
        <comment>65306</comment>
        <translation>Protokoll: Protokollierung beenden</translation>
    </message>
    <message>
        <source>Log: Pause Logging</source>
        <comment>65307</comment>
        <translation>Protokoll: Protokollierung anhalten</translation>
    </message>
    <message>
        <source>Log: Resume Logging</source>
        <comment>65308</comment>
        <translation>Protokoll: Protokollierung fortsetzen</translation>
    </message>
    <message>
        <source>Log: Open Log File</source>
        <comment>65309</comment>
        <translation>Protokoll: Protokolldatei öffnen</translation>
    </message>
    <message>
        <source>Log: Open Log Folder</source>
        <comment>65310</comment>
        <translation>Protokoll: Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Log: Log Viewer</source>
        <comment>65311</comment>
        <translation>Protokoll: Protokollbetrachter</translation>
    </message>
    <message>
        <source>Edit: Copy</source>
        <comment>65312</comment>
        <translation>Bearbeiten: Kopieren</translation>
    </message>
    <message>
        <source>Edit: Copy as Rich Text</source>
        <comment>65313</comment>
        <translation>Bearbeiten: Als formatierten Text kopieren</translation>
    </message>
    <message>
        <source>Edit: Find</source>
        <comment>65314</comment>
        <translation>Bearbeiten: Suchen</translation>
    </message>
    <message>
        <source>Edit: Find Next</source>
        <comment>65315</comment>
        <translation>Bearbeiten: Weitersuchen</translation>
    </message>
    <message>
        <source>Edit: Find Previous</source>
        <comment>65316</comment>
        <translation>Bearbeiten: Rückwärts suchen</translation>
    </message>
    <message>
        <source>Edit: Paste</source>
        <comment>65317</comment>
        <translation>Bearbeiten: Einfügen</translation>
    </message>
    <message>
        <source>Edit: Paste Local IP Address</source>
        <comment>65318</comment>
        <translation>Bearbeiten: Lokale IP-Adresse einfügen</translation>
    </message>
    <message>
        <source>Edit: Paste Remote IP Address</source>
        <comment>65319</comment>
        <translation>Bearbeiten: Entfernte IP-Adresse einfügen</translation>
    </message>
    <message>
        <source>Edit: Paste Selection</source>
        <comment>65320</comment>
        <translation>Bearbeiten: Auswahl einfügen</translation>
    </message>
    <message>
        <source>Edit: Reset Cursor</source>
        <comment>65321</comment>
        <translation>Bearbeiten: Cursor zurücksetzen</translation>
    </message>
    <message>
        <source>Edit: Reset Terminal</source>
        <comment>65322</comment>
        <translation>Bearbeiten: Terminal zurücksetzen</translation>
    </message>
    <message>
        <source>Edit: Clear Screen</source>
        <comment>65323</comment>
        <translation>Bearbeiten: Bildschirm leeren</translation>
    </message>
    <message>
        <source>Edit: Clear Scroll Buffer</source>
        <comment>65324</comment>
        <translation>Bearbeiten: Scrollpuffer leeren</translation>
    </message>
    <message>
        <source>Edit: Clear Screen and Scroll Buffer</source>
        <comment>65325</comment>
        <translation>Bearbeiten: Bildschirm und Scrollpuffer leeren</translation>
    </message>
    <message>
        <source>Edit: Reset Window Title</source>
        <comment>65326</comment>
        <translation>Bearbeiten: Fenstertitel zurücksetzen</translation>
    </message>
    <message>
        <source>Edit: Select All</source>
        <comment>65327</comment>
        <translation>Bearbeiten: Alles auswählen</translation>
    </message>
    <message>
        <source>Edit: Select Screen</source>
        <comment>65328</comment>
        <translation>Bearbeiten: Bildschirm auswählen</translation>
    </message>
    <message>
        <source>Edit: Send Break</source>
        <comment>65329</comment>
        <translation>Bearbeiten: Break senden</translation>
    </message>
    <message>
        <source>Edit: Send Selection with ZMODEM</source>
        <comment>65330</comment>
        <translation>Bearbeiten: Auswahl mit ZMODEM senden</translation>
    </message>
    <message>
        <source>Edit: All Text to Text Editor</source>
        <comment>65331</comment>
        <translation>Bearbeiten: Gesamten Text in den Texteditor</translation>
    </message>
    <message>
        <source>Edit: Screen to Text Editor</source>
        <comment>65332</comment>
        <translation>Bearbeiten: Bildschirm in den Texteditor</translation>
    </message>
    <message>
        <source>Edit: Selection to Text Editor</source>
        <comment>65333</comment>
        <translation>Bearbeiten: Auswahl in den Texteditor</translation>
    </message>
    <message>
        <source>Edit: Current Quick Button Set</source>
        <comment>65334</comment>
        <translation>Bearbeiten: Aktueller Satz Schnellschaltflächen</translation>
    </message>
    <message>
        <source>View: Reset Font Size</source>
        <comment>65335</comment>
        <translation>Ansicht: Schriftgröße zurücksetzen</translation>
    </message>
    <message>
        <source>View: Scroll Bar</source>
        <comment>65336</comment>
        <translation>Ansicht: Bildlaufleiste</translation>
    </message>
    <message>
        <source>View: Lock All Screens</source>
        <comment>65337</comment>
        <translation>Ansicht: Alle Bildschirme sperren</translation>
    </message>
    <message>
        <source>View: Manage Layouts</source>
        <comment>65338</comment>
        <translation>Ansicht: Layouts verwalten</translation>
    </message>
    <message>
        <source>View: Quick Bar</source>
        <comment>65339</comment>
        <translation>Ansicht: Schnellleiste</translation>
    </message>
    <message>
        <source>View: Tunneling</source>
        <comment>65340</comment>
        <translation>Ansicht: Tunnel</translation>
    </message>
    <message>
        <source>View: File Manager Tab</source>
        <comment>65341</comment>
        <translation>Ansicht: Dateimanager-Tab</translation>
    </message>
    <message>
        <source>Tools: Colour Scheme Editor</source>
        <comment>65342</comment>
        <translation>Extras: Farbschema-Editor</translation>
    </message>
    <message>
        <source>Tools: Host Keys</source>
        <comment>65343</comment>
        <translation>Extras: Hostschlüssel</translation>
    </message>
    <message>
        <source>Tools: Custom Key Map</source>
        <comment>65344</comment>
        <translation>Extras: Eigene Tastenbelegung</translation>
    </message>
    <message>
        <source>Tools: Sun Keys</source>
        <comment>65345</comment>
        <translation>Extras: Sun-Tasten</translation>
    </message>
    <message>
        <source>Tools: User Keys</source>
        <comment>65346</comment>
        <translation>Extras: Benutzertasten</translation>
    </message>
    <message>
        <source>Tools: Web Search with Default Engine</source>
        <comment>65347</comment>
        <translation>Extras: Websuche mit der Standardsuchmaschine</translation>
    </message>
    <message>
        <source>Transfer: Receive with ZMODEM</source>
        <comment>65348</comment>
        <translation>Übertragung: Mit ZMODEM empfangen</translation>
    </message>
    <message>
        <source>Transfer: Send ASCII</source>
        <comment>65349</comment>
        <translation>Übertragung: ASCII senden</translation>
    </message>
    <message>
        <source>Transfer: Send with ZMODEM</source>
        <comment>65350</comment>
        <translation>Übertragung: Mit ZMODEM senden</translation>
    </message>
    <message>
        <source>Transfer: Receive with XMODEM</source>
        <comment>65351</comment>
        <translation>Übertragung: Mit XMODEM empfangen</translation>
    </message>
    <message>
        <source>Transfer: Send with XMODEM</source>
        <comment>65352</comment>
        <translation>Übertragung: Mit XMODEM senden</translation>
    </message>
    <message>
        <source>Transfer: Receive with YMODEM</source>
        <comment>65353</comment>
        <translation>Übertragung: Mit YMODEM empfangen</translation>
    </message>
    <message>
        <source>Transfer: Send with YMODEM</source>
        <comment>65354</comment>
        <translation>Übertragung: Mit YMODEM senden</translation>
    </message>
    <message>
        <source>Transfer: Send Cancel Code</source>
        <comment>65355</comment>
        <translation>Übertragung: Abbruchcode senden</translation>
    </message>
    <message>
        <source>Escape to Local Shell</source>
        <comment>65356</comment>
        <translation>Zur lokalen Shell wechseln</translation>
    </message>
    <message>
        <source>Duplicate Session</source>
        <comment>65357</comment>
        <translation>Sitzung duplizieren</translation>
    </message>
    <message>
        <source>Duplicate SSH Channel</source>
        <comment>65358</comment>
        <translation>SSH-Kanal duplizieren</translation>
    </message>
    <message>
        <source>Scroll Up</source>
        <comment>65359</comment>
        <translation>Nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll Down</source>
        <comment>65360</comment>
        <translation>Nach unten scrollen</translation>
    </message>
    <message>
        <source>Scroll Page Up</source>
        <comment>65361</comment>
        <translation>Seite nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll Page Down</source>
        <comment>65362</comment>
        <translation>Seite nach unten scrollen</translation>
    </message>
    <message>
        <source>Scroll to Top</source>
        <comment>65363</comment>
        <translation>Zum Anfang scrollen</translation>
    </message>
    <message>
        <source>Scroll to Bottom</source>
        <comment>65364</comment>
        <translation>Zum Ende scrollen</translation>
    </message>
    <message>
        <source>Scroll to Bottom on Output</source>
        <comment>65365</comment>
        <translation>Bei Ausgabe zum Ende scrollen</translation>
    </message>
    <message>
        <source>Use Alt as Meta Key</source>
        <comment>65366</comment>
        <translation>Alt als Meta-Taste verwenden</translation>
    </message>
    <message>
        <source>Switch Encoding to Unicode</source>
        <comment>65367</comment>
        <translation>Kodierung auf Unicode umstellen</translation>
    </message>
    <message>
        <source>Layout Chooser: Next</source>
        <comment>65368</comment>
        <translation>Layoutauswahl: Nächstes</translation>
    </message>
    <message>
        <source>Layout Chooser: Previous</source>
        <comment>65369</comment>
        <translation>Layoutauswahl: Voriges</translation>
    </message>
    <message>
        <source>Script: Run</source>
        <comment>65370</comment>
        <translation>Skript: Ausführen</translation>
    </message>
    <message>
        <source>Script: Cancel</source>
        <comment>65371</comment>
        <translation>Skript: Abbrechen</translation>
    </message>
    <message>
        <source>Sessions: Export</source>
        <comment>65372</comment>
        <translation>Sitzungen: Exportieren</translation>
    </message>
    <message>
        <source>Sessions: Import</source>
        <comment>65373</comment>
        <translation>Sitzungen: Importieren</translation>
    </message>
    <message>
        <source>Sun Key: Again</source>
        <comment>65374</comment>
        <translation>Sun-Taste: Again</translation>
    </message>
    <message>
        <source>Sun Key: Copy</source>
        <comment>65375</comment>
        <translation>Sun-Taste: Copy</translation>
    </message>
    <message>
        <source>Sun Key: Cut</source>
        <comment>65376</comment>
        <translation>Sun-Taste: Cut</translation>
    </message>
    <message>
        <source>Sun Key: Find</source>
        <comment>65377</comment>
        <translation>Sun-Taste: Find</translation>
    </message>
    <message>
        <source>Sun Key: Front</source>
        <comment>65378</comment>
        <translation>Sun-Taste: Front</translation>
    </message>
    <message>
        <source>Sun Key: Help</source>
        <comment>65379</comment>
        <translation>Sun-Taste: Help</translation>
    </message>
    <message>
        <source>Sun Key: Open</source>
        <comment>65380</comment>
        <translation>Sun-Taste: Open</translation>
    </message>
    <message>
        <source>Sun Key: Paste</source>
        <comment>65381</comment>
        <translation>Sun-Taste: Paste</translation>
    </message>
    <message>
        <source>Sun Key: Props</source>
        <comment>65382</comment>
        <translation>Sun-Taste: Props</translation>
    </message>
    <message>
        <source>Sun Key: Stop</source>
        <comment>65383</comment>
        <translation>Sun-Taste: Stop</translation>
    </message>
    <message>
        <source>Sun Key: Undo</source>
        <comment>65384</comment>
        <translation>Sun-Taste: Undo</translation>
    </message>
    <message>
        <source>Quick Button 1</source>
        <comment>65385</comment>
        <translation>Schnellschaltfläche 1</translation>
    </message>
    <message>
        <source>Quick Button 2</source>
        <comment>65386</comment>
        <translation>Schnellschaltfläche 2</translation>
    </message>
    <message>
        <source>Quick Button 3</source>
        <comment>65387</comment>
        <translation>Schnellschaltfläche 3</translation>
    </message>
    <message>
        <source>Quick Button 4</source>
        <comment>65388</comment>
        <translation>Schnellschaltfläche 4</translation>
    </message>
    <message>
        <source>Quick Button 5</source>
        <comment>65389</comment>
        <translation>Schnellschaltfläche 5</translation>
    </message>
    <message>
        <source>Quick Button 6</source>
        <comment>65390</comment>
        <translation>Schnellschaltfläche 6</translation>
    </message>
    <message>
        <source>Quick Button 7</source>
        <comment>65391</comment>
        <translation>Schnellschaltfläche 7</translation>
    </message>
    <message>
        <source>Quick Button 8</source>
        <comment>65392</comment>
        <translation>Schnellschaltfläche 8</translation>
    </message>
    <message>
        <source>Quick Button 9</source>
        <comment>65393</comment>
        <translation>Schnellschaltfläche 9</translation>
    </message>
    <message>
        <source>Quick Button 10</source>
        <comment>65394</comment>
        <translation>Schnellschaltfläche 10</translation>
    </message>
    <message>
        <source>Quick Button 11</source>
        <comment>65395</comment>
        <translation>Schnellschaltfläche 11</translation>
    </message>
    <message>
        <source>Quick Button 12</source>
        <comment>65396</comment>
        <translation>Schnellschaltfläche 12</translation>
    </message>
    <message>
        <source>Quick Button 13</source>
        <comment>65397</comment>
        <translation>Schnellschaltfläche 13</translation>
    </message>
    <message>
        <source>Quick Button 14</source>
        <comment>65398</comment>
        <translation>Schnellschaltfläche 14</translation>
    </message>
    <message>
        <source>Quick Button 15</source>
        <comment>65399</comment>
        <translation>Schnellschaltfläche 15</translation>
    </message>
    <message>
        <source>Quick Button 16</source>
        <comment>65400</comment>
        <translation>Schnellschaltfläche 16</translation>
    </message>
    <message>
        <source>Quick Button 17</source>
        <comment>65401</comment>
        <translation>Schnellschaltfläche 17</translation>
    </message>
    <message>
        <source>Quick Button 18</source>
        <comment>65402</comment>
        <translation>Schnellschaltfläche 18</translation>
    </message>
    <message>
        <source>Quick Button 19</source>
        <comment>65403</comment>
        <translation>Schnellschaltfläche 19</translation>
    </message>
    <message>
        <source>Quick Button 20</source>
        <comment>65404</comment>
        <translation>Schnellschaltfläche 20</translation>
    </message>
    <message>
        <source>Quick Button 21</source>
        <comment>65405</comment>
        <translation>Schnellschaltfläche 21</translation>
    </message>
    <message>
        <source>Quick Button 22</source>
        <comment>65406</comment>
        <translation>Schnellschaltfläche 22</translation>
    </message>
    <message>
        <source>Quick Button 23</source>
        <comment>65407</comment>
        <translation>Schnellschaltfläche 23</translation>
    </message>
    <message>
        <source>Quick Button 24</source>
        <comment>65408</comment>
        <translation>Schnellschaltfläche 24</translation>
    </message>
    <message>
        <source>Quick Button Set 1</source>
        <comment>65409</comment>
        <translation>Satz Schnellschaltflächen 1</translation>
    </message>
    <message>
        <source>Quick Button Set 2</source>
        <comment>65410</comment>
        <translation>Satz Schnellschaltflächen 2</translation>
    </message>
    <message>
        <source>Quick Button Set 3</source>
        <comment>65411</comment>
        <translation>Satz Schnellschaltflächen 3</translation>
    </message>
    <message>
        <source>Quick Button Set 4</source>
        <comment>65412</comment>
        <translation>Satz Schnellschaltflächen 4</translation>
    </message>
    <message>
        <source>Quick Button Set 5</source>
        <comment>65413</comment>
        <translation>Satz Schnellschaltflächen 5</translation>
    </message>
    <message>
        <source>Quick Button Set 6</source>
        <comment>65414</comment>
        <translation>Satz Schnellschaltflächen 6</translation>
    </message>
    <message>
        <source>Script: Start Recording</source>
        <comment>65415</comment>
        <translation>Skript: Aufzeichnung starten</translation>
    </message>
    <message>
        <source>Script: Pause Recording</source>
        <comment>65416</comment>
        <translation>Skript: Aufzeichnung anhalten</translation>
    </message>
    <message>
        <source>Script: Stop Recording</source>
        <comment>65417</comment>
        <translation>Skript: Aufzeichnung beenden</translation>
    </message>
    <message>
        <source>Script: Cancel Recording</source>
        <comment>65418</comment>
        <translation>Skript: Aufzeichnung abbrechen</translation>
    </message>
    <message>
        <source>Script: Open Script Folder</source>
        <comment>65419</comment>
        <translation>Skript: Skriptordner öffnen</translation>
    </message>
    <message>
        <source>Tools: Highlight</source>
        <comment>65420</comment>
        <translation>Extras: Hervorhebung</translation>
    </message>
    <message>
        <source>View: Quick Command Window</source>
        <comment>65421</comment>
        <translation>Ansicht: Schnellbefehlsfenster</translation>
    </message>
    <message>
        <source>Focus: Address Bar</source>
        <comment>65422</comment>
        <translation>Fokus: Adressleiste</translation>
    </message>
    <message>
        <source>Sessions: Most Recent Session</source>
        <comment>65423</comment>
        <translation>Sitzungen: Zuletzt verwendete Sitzung</translation>
    </message>
    <message>
        <source>Sessions: Next Session</source>
        <comment>65424</comment>
        <translation>Sitzungen: Nächste Sitzung</translation>
    </message>
    <message>
        <source>Sessions: Previous Session</source>
        <comment>65425</comment>
        <translation>Sitzungen: Vorige Sitzung</translation>
    </message>
    <message>
        <source>Sessions: Session 1</source>
        <comment>65426</comment>
        <translation>Sitzungen: Sitzung 1</translation>
    </message>
    <message>
        <source>Sessions: Session 2</source>
        <comment>65427</comment>
        <translation>Sitzungen: Sitzung 2</translation>
    </message>
    <message>
        <source>Sessions: Session 3</source>
        <comment>65428</comment>
        <translation>Sitzungen: Sitzung 3</translation>
    </message>
    <message>
        <source>Sessions: Session 4</source>
        <comment>65429</comment>
        <translation>Sitzungen: Sitzung 4</translation>
    </message>
    <message>
        <source>Sessions: Session 5</source>
        <comment>65430</comment>
        <translation>Sitzungen: Sitzung 5</translation>
    </message>
    <message>
        <source>Sessions: Session 6</source>
        <comment>65431</comment>
        <translation>Sitzungen: Sitzung 6</translation>
    </message>
    <message>
        <source>Sessions: Session 7</source>
        <comment>65432</comment>
        <translation>Sitzungen: Sitzung 7</translation>
    </message>
    <message>
        <source>Sessions: Session 8</source>
        <comment>65433</comment>
        <translation>Sitzungen: Sitzung 8</translation>
    </message>
    <message>
        <source>Sessions: Session 9</source>
        <comment>65434</comment>
        <translation>Sitzungen: Sitzung 9</translation>
    </message>
    <message>
        <source>Sessions: Session 10</source>
        <comment>65435</comment>
        <translation>Sitzungen: Sitzung 10</translation>
    </message>
    <message>
        <source>Sessions: Session 11</source>
        <comment>65436</comment>
        <translation>Sitzungen: Sitzung 11</translation>
    </message>
    <message>
        <source>Sessions: Session 12</source>
        <comment>65437</comment>
        <translation>Sitzungen: Sitzung 12</translation>
    </message>
    <message>
        <source>File: Open Session in Terminal Mode</source>
        <comment>65438</comment>
        <translation>Datei: Sitzung im Terminalmodus öffnen</translation>
    </message>
    <message>
        <source>File: Open Local Shell</source>
        <comment>65439</comment>
        <translation>Datei: Lokale Shell öffnen</translation>
    </message>
    <message>
        <source>View: Full Screen</source>
        <comment>65440</comment>
        <translation>Ansicht: Vollbild</translation>
    </message>
    <message>
        <source>View: Full Screen of the Active Pane</source>
        <comment>65441</comment>
        <translation>Ansicht: Vollbild des aktiven Bereichs</translation>
    </message>
    <message>
        <source>View: Minimise to Tray</source>
        <comment>65442</comment>
        <translation>Ansicht: In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>View: Session Manager</source>
        <comment>65443</comment>
        <translation>Ansicht: Sitzungsverwaltung</translation>
    </message>
    <message>
        <source>View: Tab Manager</source>
        <comment>65444</comment>
        <translation>Ansicht: Tabverwaltung</translation>
    </message>
    <message>
        <source>View: File Manager</source>
        <comment>65445</comment>
        <translation>Ansicht: Dateimanager</translation>
    </message>
    <message>
        <source>View: Quick Command Manager</source>
        <comment>65446</comment>
        <translation>Ansicht: Schnellbefehlsverwaltung</translation>
    </message>
    <message>
        <source>Tools: Quick Command Manager</source>
        <comment>65447</comment>
        <translation>Extras: Schnellbefehlsverwaltung</translation>
    </message>
    <message>
        <source>View: Transparent</source>
        <comment>65448</comment>
        <translation>Ansicht: Transparent</translation>
    </message>
    <message>
        <source>View: Always on Top</source>
        <comment>65449</comment>
        <translation>Ansicht: Immer im Vordergrund</translation>
    </message>
    <message>
        <source>View: Address Bar</source>
        <comment>65450</comment>
        <translation>Ansicht: Adressleiste</translation>
    </message>
    <message>
        <source>Window: Next Window</source>
        <comment>65451</comment>
        <translation>Fenster: Nächstes Fenster</translation>
    </message>
    <message>
        <source>Window: Previous Window</source>
        <comment>65452</comment>
        <translation>Fenster: Voriges Fenster</translation>
    </message>
    <message>
        <source>Window: New Window</source>
        <comment>65453</comment>
        <translation>Fenster: Neues Fenster</translation>
    </message>
    <message>
        <source>Focus: Compose Bar</source>
        <comment>65454</comment>
        <translation>Fokus: Eingabeleiste</translation>
    </message>
    <message>
        <source>Focus: Compose Window</source>
        <comment>65455</comment>
        <translation>Fokus: Eingabefenster</translation>
    </message>
    <message>
        <source>Focus: Session Manager Search</source>
        <comment>65456</comment>
        <translation>Fokus: Suche der Sitzungsverwaltung</translation>
    </message>
    <message>
        <source>View: Simple Layout</source>
        <comment>65457</comment>
        <translation>Ansicht: Einfaches Layout</translation>
    </message>
    <message>
        <source>Tools: Options</source>
        <comment>65458</comment>
        <translation>Extras: Einstellungen</translation>
    </message>
    <message>
        <source>Tools: Tirrel</source>
        <comment>65459</comment>
        <translation>Extras: Tirrel</translation>
    </message>
    <message>
        <source>Tools: Global Input</source>
        <comment>65460</comment>
        <translation>Extras: Globale Eingabe</translation>
    </message>
    <message>
        <source>Global Input: Off</source>
        <comment>65461</comment>
        <translation>Globale Eingabe: Aus</translation>
    </message>
    <message>
        <source>Global Input: Tab Group</source>
        <comment>65462</comment>
        <translation>Globale Eingabe: Tabgruppe</translation>
    </message>
    <message>
        <source>Global Input: Connected Sessions</source>
        <comment>65463</comment>
        <translation>Globale Eingabe: Verbundene Sitzungen</translation>
    </message>
    <message>
        <source>Global Input: Visible Sessions</source>
        <comment>65464</comment>
        <translation>Globale Eingabe: Sichtbare Sitzungen</translation>
    </message>
    <message>
        <source>Global Input: Same Colour</source>
        <comment>65465</comment>
        <translation>Globale Eingabe: Gleiche Farbe</translation>
    </message>
    <message>
        <source>Global Input: Default Colour</source>
        <comment>65466</comment>
        <translation>Globale Eingabe: Standardfarbe</translation>
    </message>
    <message>
        <source>Global Input: Red</source>
        <comment>65467</comment>
        <translation>Globale Eingabe: Rot</translation>
    </message>
    <message>
        <source>Global Input: Purple</source>
        <comment>65468</comment>
        <translation>Globale Eingabe: Violett</translation>
    </message>
    <message>
        <source>Global Input: Yellow</source>
        <comment>65469</comment>
        <translation>Globale Eingabe: Gelb</translation>
    </message>
    <message>
        <source>Tools: Set Global Input</source>
        <comment>65470</comment>
        <translation>Extras: Globale Eingabe festlegen</translation>
    </message>
    <message>
        <source>View: Compose Bar</source>
        <comment>65471</comment>
        <translation>Ansicht: Eingabeleiste</translation>
    </message>
    <message>
        <source>View: Compose Window</source>
        <comment>65472</comment>
        <translation>Ansicht: Eingabefenster</translation>
    </message>
    <message>
        <source>Compose Bar: To Current Session</source>
        <comment>65473</comment>
        <translation>Eingabeleiste: An aktuelle Sitzung</translation>
    </message>
    <message>
        <source>Compose Bar: To Tab Group</source>
        <comment>65474</comment>
        <translation>Eingabeleiste: An Tabgruppe</translation>
    </message>
    <message>
        <source>Compose Bar: To All Sessions</source>
        <comment>65475</comment>
        <translation>Eingabeleiste: An alle Sitzungen</translation>
    </message>
    <message>
        <source>Compose Bar: To All Pelorn Windows</source>
        <comment>65476</comment>
        <translation>Eingabeleiste: An alle Pelorn-Fenster</translation>
    </message>
    <message>
        <source>Compose Bar: To Visible Sessions</source>
        <comment>65477</comment>
        <translation>Eingabeleiste: An sichtbare Sitzungen</translation>
    </message>
    <message>
        <source>Compose Window: To Current Session</source>
        <comment>65478</comment>
        <translation>Eingabefenster: An aktuelle Sitzung</translation>
    </message>
    <message>
        <source>Compose Window: To Tab Group</source>
        <comment>65479</comment>
        <translation>Eingabefenster: An Tabgruppe</translation>
    </message>
    <message>
        <source>Compose Window: To All Sessions</source>
        <comment>65480</comment>
        <translation>Eingabefenster: An alle Sitzungen</translation>
    </message>
    <message>
        <source>Compose Window: To All Pelorn Windows</source>
        <comment>65481</comment>
        <translation>Eingabefenster: An alle Pelorn-Fenster</translation>
    </message>
    <message>
        <source>Compose Window: To Visible Sessions</source>
        <comment>65482</comment>
        <translation>Eingabefenster: An sichtbare Sitzungen</translation>
    </message>
    <message>
        <source>Tabs: Next Tab Group</source>
        <comment>65483</comment>
        <translation>Tabs: Nächste Tabgruppe</translation>
    </message>
    <message>
        <source>Tabs: Previous Tab Group</source>
        <comment>65484</comment>
        <translation>Tabs: Vorige Tabgruppe</translation>
    </message>
    <message>
        <source>Tabs: New Tab Group on the Right</source>
        <comment>65485</comment>
        <translation>Tabs: Neue Tabgruppe rechts</translation>
    </message>
    <message>
        <source>Tabs: New Tab Group at the Bottom</source>
        <comment>65486</comment>
        <translation>Tabs: Neue Tabgruppe unten</translation>
    </message>
    <message>
        <source>Tabs: New Tab Group at the Top</source>
        <comment>65487</comment>
        <translation>Tabs: Neue Tabgruppe oben</translation>
    </message>
    <message>
        <source>Tabs: New Tab Group on the Left</source>
        <comment>65488</comment>
        <translation>Tabs: Neue Tabgruppe links</translation>
    </message>
    <message>
        <source>Tabs: Side by Side</source>
        <comment>65489</comment>
        <translation>Tabs: Nebeneinander</translation>
    </message>
    <message>
        <source>Tabs: One Above the Other</source>
        <comment>65490</comment>
        <translation>Tabs: Übereinander</translation>
    </message>
    <message>
        <source>Tabs: Stacked</source>
        <comment>65491</comment>
        <translation>Tabs: Gestapelt</translation>
    </message>
    <message>
        <source>Tabs: Merge Tab Groups</source>
        <comment>65492</comment>
        <translation>Tabs: Tabgruppen zusammenführen</translation>
    </message>
    <message>
        <source>Tabs: Move Tab to New Window</source>
        <comment>65493</comment>
        <translation>Tabs: Tab in neues Fenster verschieben</translation>
    </message>
    <message>
        <source>Tabs: Move to Right Tab Group</source>
        <comment>65494</comment>
        <translation>Tabs: In rechte Tabgruppe verschieben</translation>
    </message>
    <message>
        <source>Tabs: Move to Bottom Tab Group</source>
        <comment>65495</comment>
        <translation>Tabs: In untere Tabgruppe verschieben</translation>
    </message>
    <message>
        <source>Sessions: Close Session</source>
        <comment>65496</comment>
        <translation>Sitzungen: Sitzung schließen</translation>
    </message>
    <message>
        <source>Tabs: Close Tab Group</source>
        <comment>65497</comment>
        <translation>Tabs: Tabgruppe schließen</translation>
    </message>
    <message>
        <source>Tabs: Close Tabs to the Right</source>
        <comment>65498</comment>
        <translation>Tabs: Tabs rechts schließen</translation>
    </message>
    <message>
        <source>Sessions: Close All but This</source>
        <comment>65499</comment>
        <translation>Sitzungen: Alle außer dieser schließen</translation>
    </message>
    <message>
        <source>Sessions: Close All Disconnected</source>
        <comment>65500</comment>
        <translation>Sitzungen: Alle getrennten schließen</translation>
    </message>
    <message>
        <source>Sessions: Close All</source>
        <comment>65501</comment>
        <translation>Sitzungen: Alle schließen</translation>
    </message>
    <message>
        <source>Sessions: Rename Session</source>
        <comment>65502</comment>
        <translation>Sitzungen: Sitzung umbenennen</translation>
    </message>
    <message>
        <source>Tabs: New Tab Button</source>
        <comment>65503</comment>
        <translation>Tabs: Schaltfläche „Neuer Tab“</translation>
    </message>
    <message>
        <source>Tabs: Tab Numbers</source>
        <comment>65504</comment>
        <translation>Tabs: Tabnummern</translation>
    </message>
    <message>
        <source>Tabs: Terminal Title on Tabs</source>
        <comment>65505</comment>
        <translation>Tabs: Terminaltitel auf Tabs</translation>
    </message>
    <message>
        <source>Tabs: Connection Status on Tabs</source>
        <comment>65506</comment>
        <translation>Tabs: Verbindungsstatus auf Tabs</translation>
    </message>
    <message>
        <source>Tabs: Tabs at the Bottom</source>
        <comment>65507</comment>
        <translation>Tabs: Tabs unten</translation>
    </message>
    <message>
        <source>Tabs: Session Tabs</source>
        <comment>65508</comment>
        <translation>Tabs: Sitzungstabs</translation>
    </message>
    <message>
        <source>Tab Colour: Default</source>
        <comment>65509</comment>
        <translation>Tabfarbe: Standard</translation>
    </message>
    <message>
        <source>Tab Colour: Red</source>
        <comment>65510</comment>
        <translation>Tabfarbe: Rot</translation>
    </message>
    <message>
        <source>Tab Colour: Purple</source>
        <comment>65511</comment>
        <translation>Tabfarbe: Violett</translation>
    </message>
    <message>
        <source>Tab Colour: Yellow</source>
        <comment>65512</comment>
        <translation>Tabfarbe: Gelb</translation>
    </message>
    <message>
        <source>View: Increase Font Size</source>
        <comment>65513</comment>
        <translation>Ansicht: Schrift vergrößern</translation>
    </message>
    <message>
        <source>View: Decrease Font Size</source>
        <comment>65514</comment>
        <translation>Ansicht: Schrift verkleinern</translation>
    </message>
    <message>
        <source>Encoding: Default Language</source>
        <comment>65515</comment>
        <translation>Kodierung: Standardsprache</translation>
    </message>
    <message>
        <source>Encoding: UTF-8</source>
        <comment>65516</comment>
        <translation>Kodierung: UTF-8</translation>
    </message>
    <message>
        <source>Quick Buttons: Previous Set</source>
        <comment>65517</comment>
        <translation>Schnellschaltflächen: Voriger Satz</translation>
    </message>
    <message>
        <source>Quick Buttons: Next Set</source>
        <comment>65518</comment>
        <translation>Schnellschaltflächen: Nächster Satz</translation>
    </message>
    <message>
        <source>File: Most Recent Session</source>
        <comment>65519</comment>
        <translation>Datei: Zuletzt verwendete Sitzung</translation>
    </message>
    <message>
        <source>View: Show Highlight</source>
        <comment>65520</comment>
        <translation>Ansicht: Hervorhebung anzeigen</translation>
    </message>
</context>
<context>
    <name>Templates</name>
    <message>
        <source> (connecting…)</source>
        <translation> (verbindet…)</translation>
    </message>
    <message>
        <source> (not connected)</source>
        <translation> (nicht verbunden)</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung mit %1 wird hergestellt…</translation>
    </message>
    <message>
        <source>Not connected to %1.&#10;&#10;%2&#10;&#10;File Manager &gt; Reconnect tries again.</source>
        <translation>Nicht mit %1 verbunden.&#10;&#10;%2&#10;&#10;Dateimanager &gt; Neu verbinden versucht es erneut.</translation>
    </message>
    <message>
        <source>%1 matching options</source>
        <translation>%1 passende Einstellungen</translation>
    </message>
    <message>
        <source>%HOSTNAME in the text is sent as the session's host name.</source>
        <translation>%HOSTNAME im Text wird als Hostname der Sitzung gesendet.</translation>
    </message>
    <message>
        <source>&amp;About Pelorn Demo</source>
        <translation>Ü&amp;ber Pelorn Demo</translation>
    </message>
    <message>
        <source>&amp;Add button...</source>
        <translation>Schaltfläche &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>&amp;Address bar</source>
        <translation>&amp;Adressleiste</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>Groß-/&amp;Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Check for a new version automatically</source>
        <translation>Automatisch nach einer neuen &amp;Version suchen</translation>
    </message>
    <message>
        <source>&amp;Clear histories now...</source>
        <translation>Verläufe jetzt &amp;löschen...</translation>
    </message>
    <message>
        <source>&amp;Confirm new password:</source>
        <translation>Neues Kennwort &amp;bestätigen:</translation>
    </message>
    <message>
        <source>&amp;Confirm password:</source>
        <translation>Kennwort &amp;bestätigen:</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy the selection at once</source>
        <translation>Auswahl sofort &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>&amp;Destination:</source>
        <translation>&amp;Ziel:</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Herunterladen</translation>
    </message>
    <message>
        <source>&amp;Download Folder...</source>
        <translation>&amp;Download-Ordner...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Icon:</source>
        <translation>&amp;Symbol:</translation>
    </message>
    <message>
        <source>&amp;Ignore List...</source>
        <translation>&amp;Ignorierliste...</translation>
    </message>
    <message>
        <source>&amp;Import it under this name:</source>
        <translation>Unter diesem Namen &amp;importieren:</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>&amp;Left click moves the cursor</source>
        <translation>&amp;Linksklick bewegt den Cursor</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Lock the terminal when it is idle</source>
        <translation>Terminal bei &amp;Untätigkeit sperren</translation>
    </message>
    <message>
        <source>&amp;Master password...</source>
        <translation>Hauptkenn&amp;wort...</translation>
    </message>
    <message>
        <source>&amp;Middle button:</source>
        <translation>&amp;Mittlere Taste:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;New password:</source>
        <translation>&amp;Neues Kennwort:</translation>
    </message>
    <message>
        <source>&amp;Nothing</source>
        <translation>&amp;Nichts</translation>
    </message>
    <message>
        <source>&amp;Open folder</source>
        <translation>Ordner ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Options:</source>
        <translation>&amp;Optionen:</translation>
    </message>
    <message>
        <source>&amp;Overwrite the existing scheme</source>
        <translation>Vorhandenes Schema &amp;überschreiben</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Kennwort:</translation>
    </message>
    <message>
        <source>&amp;Pattern:</source>
        <translation>&amp;Muster:</translation>
    </message>
    <message>
        <source>&amp;Percent-encode the search text</source>
        <translation>Suchtext &amp;prozentkodieren</translation>
    </message>
    <message>
        <source>&amp;Prefixes:</source>
        <translation>&amp;Präfixe:</translation>
    </message>
    <message>
        <source>&amp;Program:</source>
        <translation>&amp;Programm:</translation>
    </message>
    <message>
        <source>&amp;Query address:</source>
        <translation>&amp;Abfrageadresse:</translation>
    </message>
    <message>
        <source>&amp;Quick connect</source>
        <translation>Schnell&amp;verbindung</translation>
    </message>
    <message>
        <source>&amp;Recent sessions</source>
        <translation>&amp;Zuletzt verwendete Sitzungen</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Refresh	F5</source>
        <translation>&amp;Aktualisieren	F5</translation>
    </message>
    <message>
        <source>&amp;Regular expression</source>
        <translation>&amp;Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Rename...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Reset to defaults</source>
        <translation>Auf &amp;Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Restore default</source>
        <translation>Standard &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Right button:</source>
        <translation>&amp;Rechte Taste:</translation>
    </message>
    <message>
        <source>&amp;Skip this scheme</source>
        <translation>Dieses Schema übe&amp;rspringen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stoppen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>&amp;Text editor...</source>
        <translation>&amp;Texteditor...</translation>
    </message>
    <message>
        <source>&amp;Upload...</source>
        <translation>H&amp;ochladen...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;nsicht</translation>
    </message>
    <message>
        <source>&amp;Word delimiters:</source>
        <translation>&amp;Worttrennzeichen:</translation>
    </message>
    <message>
        <source>60%</source>
        <translation>60 %</translation>
    </message>
    <message>
        <source>A colour scheme named "XXX" already exists. What do you want to do with the scheme being imported?</source>
        <translation>Ein Farbschema namens „XXX“ existiert bereits. Was soll mit dem zu importierenden Schema geschehen?</translation>
    </message>
    <message>
        <source>A host program of PelornLib: every part of the library in one window.</source>
        <translation>Ein Hostprogramm von PelornLib: alle Teile der Bibliothek in einem Fenster.</translation>
    </message>
    <message>
        <source>A pattern hides every name it matches anywhere; write ^name$ for whole names.</source>
        <translation>Ein Muster blendet jeden Namen aus, auf den es an beliebiger Stelle passt; schreiben Sie ^name$ für ganze Namen.</translation>
    </message>
    <message>
        <source>A&amp;ll histories</source>
        <translation>A&amp;lle Verläufe</translation>
    </message>
    <message>
        <source>A&amp;mount:</source>
        <translation>Stär&amp;ke:</translation>
    </message>
    <message>
        <source>About Pelorn Demo</source>
        <translation>Über Pelorn Demo</translation>
    </message>
    <message>
        <source>Action &amp;kind:</source>
        <translation>Art der A&amp;ktion:</translation>
    </message>
    <message>
        <source>Ad&amp;d...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>Add a quick button to this set</source>
        <translation>Diesem Satz eine Schnellschaltfläche hinzufügen</translation>
    </message>
    <message>
        <source>Add Ignore Entry</source>
        <translation>Ignoriereintrag hinzufügen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Another program</source>
        <translation>Anderes Programm</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>At most 12 characters.</source>
        <translation>Höchstens 12 Zeichen.</translation>
    </message>
    <message>
        <source>At start, open</source>
        <translation>Beim Start öffnen</translation>
    </message>
    <message>
        <source>C&amp;urrent password:</source>
        <translation>&amp;Aktuelles Kennwort:</translation>
    </message>
    <message>
        <source>Ch&amp;oose...</source>
        <translation>&amp;Auswählen...</translation>
    </message>
    <message>
        <source>Check &amp;every (days):</source>
        <translation>Prüf&amp;intervall (Tage):</translation>
    </message>
    <message>
        <source>Check the engine that searches by default:</source>
        <translation>Kreuzen Sie die Suchmaschine an, die standardmäßig sucht:</translation>
    </message>
    <message>
        <source>Choose the histories to clear:</source>
        <translation>Wählen Sie die zu löschenden Verläufe:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear Histories</source>
        <translation>Verläufe löschen</translation>
    </message>
    <message>
        <source>Clear histories on e&amp;xit</source>
        <translation>Verläufe beim &amp;Beenden löschen</translation>
    </message>
    <message>
        <source>Clear now</source>
        <translation>Jetzt löschen</translation>
    </message>
    <message>
        <source>Clear now: %1</source>
        <translation>Jetzt löschen: %1</translation>
    </message>
    <message>
        <source>Co&amp;mmand:</source>
        <translation>&amp;Befehl:</translation>
    </message>
    <message>
        <source>Colour scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Colour scheme:</source>
        <translation>Farbschema:</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Compose &amp;bar</source>
        <translation>&amp;Eingabeleiste</translation>
    </message>
    <message>
        <source>Compose &amp;pane</source>
        <translation>Eingabe&amp;bereich</translation>
    </message>
    <message>
        <source>Connection log</source>
        <translation>Verbindungsprotokoll</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>&amp;Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy and paste</source>
        <translation>Kopieren und Einfügen</translation>
    </message>
    <message>
        <source>Copy ta&amp;bs as spaces</source>
        <translation>Ta&amp;bs als Leerzeichen kopieren</translation>
    </message>
    <message>
        <source>Could not open %1</source>
        <translation>%1 lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>Customise</source>
        <translation>Anpassen</translation>
    </message>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>D&amp;escription:</source>
        <translation>B&amp;eschreibung:</translation>
    </message>
    <message>
        <source>De&amp;lete	Del</source>
        <translation>&amp;Löschen	Entf</translation>
    </message>
    <message>
        <source>Default &amp;protocol of the address bar:</source>
        <translation>Standard&amp;protokoll der Adressleiste:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Search Engine</source>
        <translation>Suchmaschine bearbeiten</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>File Manager</source>
        <translation>Dateimanager</translation>
    </message>
    <message>
        <source>File Manager Ignore List</source>
        <translation>Ignorierliste des Dateimanagers</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Font: %1 %2 pt</source>
        <translation>Schrift: %1 %2 pt</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Hyperlinks</source>
        <translation>Hyperlinks</translation>
    </message>
    <message>
        <source>Idle &amp;time before locking (minutes):</source>
        <translation>Untätigkeit bis zur &amp;Sperre (Minuten):</translation>
    </message>
    <message>
        <source>Import Colour Scheme</source>
        <translation>Farbschema importieren</translation>
    </message>
    <message>
        <source>Include the line brea&amp;k of the last line</source>
        <translation>Zeilen&amp;umbruch der letzten Zeile einschließen</translation>
    </message>
    <message>
        <source>Keep the window on to&amp;p while it is transparent</source>
        <translation>Fenster im &amp;Vordergrund halten, solange es transparent ist</translation>
    </message>
    <message>
        <source>Key map file</source>
        <translation>Datei der Tastenbelegung</translation>
    </message>
    <message>
        <source>Key map file: %1</source>
        <translation>Datei der Tastenbelegung: %1</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Taste:</translation>
    </message>
    <message>
        <source>Keyboard and Mouse</source>
        <translation>Tastatur und Maus</translation>
    </message>
    <message>
        <source>Keys: %1</source>
        <translation>Tasten: %1</translation>
    </message>
    <message>
        <source>Lar&amp;ge Icons</source>
        <translation>&amp;Große Symbole</translation>
    </message>
    <message>
        <source>Local demo</source>
        <translation>Lokale Demo</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Log &amp;file:</source>
        <translation>Protokoll&amp;datei:</translation>
    </message>
    <message>
        <source>Log fol&amp;der:</source>
        <translation>Protokoll&amp;ordner:</translation>
    </message>
    <message>
        <source>Make the window &amp;transparent</source>
        <translation>Fenster &amp;transparent machen</translation>
    </message>
    <message>
        <source>Master password</source>
        <translation>Hauptkennwort</translation>
    </message>
    <message>
        <source>Master Password</source>
        <translation>Hauptkennwort</translation>
    </message>
    <message>
        <source>Matching options</source>
        <translation>Passende Einstellungen</translation>
    </message>
    <message>
        <source>Maximum tab &amp;width:</source>
        <translation>Maximale Tab&amp;breite:</translation>
    </message>
    <message>
        <source>Mouse buttons</source>
        <translation>Maustasten</translation>
    </message>
    <message>
        <source>Move &amp;down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Names that match one of these patterns are not listed:</source>
        <translation>Namen, auf die eines dieser Muster passt, werden nicht aufgeführt:</translation>
    </message>
    <message>
        <source>New &amp;Folder</source>
        <translation>Neuer &amp;Ordner</translation>
    </message>
    <message>
        <source>New versions are installed by your distribution's package manager; this check only tells you that one is out.</source>
        <translation>Neue Versionen installiert die Paketverwaltung Ihrer Distribution; diese Prüfung teilt Ihnen nur mit, dass eine erschienen ist.</translation>
    </message>
    <message>
        <source>No option matches</source>
        <translation>Keine Einstellung passt</translation>
    </message>
    <message>
        <source>No option matches “%1”</source>
        <translation>Keine Einstellung passt zu „%1“</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Opa&amp;que while the pointer is over the window</source>
        <translation>&amp;Deckend, solange der Mauszeiger über dem Fenster ist</translation>
    </message>
    <message>
        <source>Open Key Map File</source>
        <translation>Datei der Tastenbelegung öffnen</translation>
    </message>
    <message>
        <source>Open links only with C&amp;trl+click</source>
        <translation>Links nur mit Strg+Klick &amp;öffnen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>P&amp;arameters:</source>
        <translation>P&amp;arameter:</translation>
    </message>
    <message>
        <source>Pasting se&amp;veral lines:</source>
        <translation>Mehrzeiliges &amp;Einfügen:</translation>
    </message>
    <message>
        <source>Protects the passwords saved with your sessions.</source>
        <translation>Schützt die mit Ihren Sitzungen gespeicherten Kennwörter.</translation>
    </message>
    <message>
        <source>Quick button set</source>
        <translation>Satz Schnellschaltflächen</translation>
    </message>
    <message>
        <source>Quick button set </source>
        <translation>Satz Schnellschaltflächen </translation>
    </message>
    <message>
        <source>Quick Buttons</source>
        <translation>Schnellschaltflächen</translation>
    </message>
    <message>
        <source>Quick button set: %1 (%2 buttons)</source>
        <translation>Satz Schnellschaltflächen: %1 (%2 Schaltflächen)</translation>
    </message>
    <message>
        <source>Quick buttons</source>
        <translation>Schnellschaltflächen</translation>
    </message>
    <message>
        <source>R&amp;eset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Re&amp;connect</source>
        <translation>&amp;Neu verbinden</translation>
    </message>
    <message>
        <source>Upload &amp;Folder...</source>
        <translation>O&amp;rdner hochladen...</translation>
    </message>
    <message>
        <source>Do&amp;wnload Folders</source>
        <translation>Ordner herunterla&amp;den</translation>
    </message>
    <message>
        <source>S&amp;top Connecting</source>
        <translation>Verbindungsaufbau a&amp;bbrechen</translation>
    </message>
    <message>
        <source>The connection attempt was stopped.</source>
        <translation>Der Verbindungsversuch wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Re&amp;name	F2</source>
        <translation>&amp;Umbenennen	F2</translation>
    </message>
    <message>
        <source>Recogn&amp;ize hyperlinks</source>
        <translation>Hyperl&amp;inks erkennen</translation>
    </message>
    <message>
        <source>Reload Key Map</source>
        <translation>Tastenbelegung neu laden</translation>
    </message>
    <message>
        <source>Rem&amp;ove white space at the ends of lines</source>
        <translation>Leerraum am Zeilenende ent&amp;fernen</translation>
    </message>
    <message>
        <source>Remote files</source>
        <translation>Entfernte Dateien</translation>
    </message>
    <message>
        <source>S&amp;mall Icons</source>
        <translation>&amp;Kleine Symbole</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Scheme: %1</source>
        <translation>Schema: %1</translation>
    </message>
    <message>
        <source>Schemes</source>
        <translation>Schemata</translation>
    </message>
    <message>
        <source>Screen lock</source>
        <translation>Bildschirmsperre</translation>
    </message>
    <message>
        <source>Screen Lock Password</source>
        <translation>Kennwort der Bildschirmsperre</translation>
    </message>
    <message>
        <source>Search Engines</source>
        <translation>Suchmaschinen</translation>
    </message>
    <message>
        <source>Search Engines...</source>
        <translation>Suchmaschinen...</translation>
    </message>
    <message>
        <source>Search options</source>
        <translation>Einstellungen durchsuchen</translation>
    </message>
    <message>
        <source>Search options (Ctrl+F)</source>
        <translation>Einstellungen durchsuchen (Strg+F)</translation>
    </message>
    <message>
        <source>Search the &amp;web</source>
        <translation>Im &amp;Web suchen</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Session &amp;folder:</source>
        <translation>Sitzungso&amp;rdner:</translation>
    </message>
    <message>
        <source>Session files opened at &amp;start:</source>
        <translation>Beim &amp;Start geöffnete Sitzungsdateien:</translation>
    </message>
    <message>
        <source>Session logs</source>
        <translation>Sitzungsprotokolle</translation>
    </message>
    <message>
        <source>Set lock &amp;password...</source>
        <translation>Sperr&amp;kennwort festlegen...</translation>
    </message>
    <message>
        <source>Set: %1</source>
        <translation>Satz: %1</translation>
    </message>
    <message>
        <source>Shift+double-click ignores the &amp;delimiters</source>
        <translation>Umschalt+Doppelklick übergeht die &amp;Trennzeichen</translation>
    </message>
    <message>
        <source>Show &amp;Hidden Files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Show notices through the desktop's &amp;notifications</source>
        <translation>Hinweise über die &amp;Benachrichtigungen der Arbeitsumgebung anzeigen</translation>
    </message>
    <message>
        <source>Show the character selectio&amp;n</source>
        <translation>Zeichen&amp;auswahl anzeigen</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>SSH au&amp;thentication prompts:</source>
        <translation>SSH-Anmelde&amp;abfragen:</translation>
    </message>
    <message>
        <source>Tab &amp;colour:</source>
        <translation>Tab&amp;farbe:</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabs</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>The master password protects the passwords saved with your sessions.</source>
        <translation>Das Hauptkennwort schützt die mit Ihren Sitzungen gespeicherten Kennwörter.</translation>
    </message>
    <message>
        <source>The session &amp;group</source>
        <translation>Die Sitzungs&amp;gruppe</translation>
    </message>
    <message>
        <source>The session f&amp;iles listed below</source>
        <translation>Die unten aufgeführten Sitzungs&amp;dateien</translation>
    </message>
    <message>
        <source>This label is already used by another button.</source>
        <translation>Diese Beschriftung wird bereits von einer anderen Schaltfläche verwendet.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Transfer progress</source>
        <translation>Fortschritt der Übertragung</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Typeface:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Use the &amp;desktop's text editor</source>
        <translation>Texteditor der &amp;Arbeitsumgebung verwenden</translation>
    </message>
    <message>
        <source>Vie&amp;w log</source>
        <translation>Protokoll an&amp;zeigen</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Write %FILEPATH where the file name goes.</source>
        <translation>Schreiben Sie %FILEPATH an die Stelle des Dateinamens.</translation>
    </message>
    <message>
        <source>Write %s where the search text goes.</source>
        <translation>Schreiben Sie %s an die Stelle des Suchtexts.</translation>
    </message>
    <message>
        <source>Write the &amp;connection log</source>
        <translation>&amp;Verbindungsprotokoll schreiben</translation>
    </message>
    <message>
        <source>no folder</source>
        <translation>kein Ordner</translation>
    </message>
    <message>
        <source>none (%1)</source>
        <translation>keiner (%1)</translation>
    </message>
</context>
</TS>
