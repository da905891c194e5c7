<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Bedienhilfen</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Satz hinzufügen</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Verzeichnis</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Aufmerksamkeit</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Entschuldigung!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Board-Austausch (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Gesprochener Text</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Symbol wählen</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Satz leeren</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ding</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Soziales</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Tun-Wort</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Letztes Wort löschen</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Dauerhaft kostenlos</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>jetzt unterstützen</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Taste bearbeiten</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Bearbeitungsmodus</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN eingeben</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Bearbeitungsmodus verlassen</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil exportiert</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Aus der Galerie</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Groß zeigen</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Taste ausblenden</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Ausgeblendete Tasten behalten ihren Platz – nichts verrutscht.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil importiert</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Nachricht eingeben…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Dieses Gerät hat keine Stimme für diese Sprache. In den Systemeinstellungen lässt sich eine installieren.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Sprache suchen</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menüs erscheinen auf Englisch, die Karten sind übersetzt.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Board exportieren (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Board exportiert</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Board importieren (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Board als neues Profil importiert</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Tippe Symbole an – sie werden gesprochen und oben gesammelt.
2. Tippe die Satzleiste, um den ganzen Satz zu sprechen.
3. Bearbeitungsmodus (Schloss-Symbol, PIN 7096): Tasten ändern, Fotos hinzufügen, Profile verwalten.
4. Alles funktioniert offline – Cloud-Sync ist optional.

Kalvo AAC ist für immer kostenlos.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Los geht's!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Willkommen bei Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Bitte rechnen: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Für Erwachsene</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Noch keine Sätze. Speichere häufige Sätze – ein Tipp spricht sie aus.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Meine Sätze</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Schützt den Bearbeitungsmodus vor versehentlichen Änderungen</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Symbol entfernen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Symbole suchen</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Berührungsdauer</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Auditive Hinweise</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (nicht aus meinen Wörtern lernen)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonhöhe</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Scanning-Tempo</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scanning (externe Tasten)</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Zeilen werden nacheinander hervorgehoben. Leertaste = weiter, Enter = auswählen. Externe Tasten wirken wie diese Tasten.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Beschriftung unter Symbolen anzeigen</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Jedes Wort sofort sprechen</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Sprechtempo</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Stimme</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Teilen-Code</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Wieder einblenden</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Satz sprechen</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sync abgeschlossen</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sync fehlgeschlagen</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Sicherungen herunterladen</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Dieses Profil hochladen</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Angemeldet als {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Konto erstellen</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cloud-Sync (optional)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Was möchtest du hinzufügen?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Falsche PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Das Profil „{name}“ mit seiner Tafel und seinen Sätzen löschen? Eine Sicherung davon bleibt erhalten.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Als neues Profil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Die Datei enthält „{name}“, das hier schon vorhanden ist. Als neues Profil importieren oder das vorhandene damit ersetzen? Das vorhandene wird vorher gesichert.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Dieses Profil gibt es hier schon</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Das letzte Profil kann nicht gelöscht werden.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil gelöscht</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>„{name}“ durch die Sicherung vom {time} ersetzen? Der jetzige Stand wird vorher gesichert, das lässt sich also rückgängig machen.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Sicherung wiederhergestellt</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Wiederherstellen fehlgeschlagen</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Tasten: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Sicherungen</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Noch keine Sicherungen. Kurz nach jeder Änderung wird eine angelegt.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Die Taste „{name}“ löschen? Mit Rückgängig kommt sie zurück.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Auch die Seite „{name}“ mit allem darauf löschen</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Die Änderung konnte nicht gespeichert werden. Die Tafel ist unverändert.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Auf dieser Seite ist kein Feld frei. Es wurde nichts eingefügt.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Auf Seite verschieben…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN ändern</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Aktuelle PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Neue PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Neue PIN wiederholen</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Die neue PIN hat 4 bis 8 Ziffern.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Die beiden neuen PINs stimmen nicht überein.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Die PIN wurde geändert.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Zu viele falsche PINs. Neuer Versuch in {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Bearbeitungsmodus endet in {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Im Bearbeitungsmodus bleiben</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Rastergröße</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Öffnet die Seite</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Neue Seite</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Name der Seite</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Anhören</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Ein Verzeichnis kann nicht die Seite öffnen, auf der es liegt.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Diese Seite gibt es nicht mehr.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Sobald diese Taste die Seite „{name}“ nicht mehr öffnet, führt nichts mehr dorthin.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Geschlecht der sprechenden Person</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Weiblich</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Männlich</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>„{name}“ als neues Profil importieren?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Board drucken</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Angezeigte Seite</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Felder wie auf dem Bildschirm</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Jede Seite auf ein Blatt</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, Blatt {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Board als PDF gespeichert</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Das Board konnte nicht gedruckt werden</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Nutzungsbericht</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 Tage</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 Tage</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Gesamt</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Meistgenutzte Wörter</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Wörter pro Tag</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Von der Startseite: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Nie genutzte Wörter des Boards</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Protokoll löschen</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Das Nutzungsprotokoll dieses Profils löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Nutzungsprotokoll gelöscht</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Inkognito ist an: Wörter werden nicht aufgezeichnet.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Keine Wörter in diesem Zeitraum.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Letzte Nachrichten</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Als Satz speichern</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>In deinen Sätzen gespeichert</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Satz bearbeiten</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Scan-Reihenfolge</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Erst Zeilen, dann Elemente</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Ein Element nach dem anderen</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pause nach einer Auswahl</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Scannen erst beim ersten Tastendruck starten</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Auswahl durch Verweilen</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Gut sichtbare Hervorhebung</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Diese Sprache wird mit der Tastatur des Computers und ihrer Eingabemethode geschrieben.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Cloud-Server…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Projektadresse</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Öffentlicher Schlüssel</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Es ist kein Cloud-Server eingerichtet.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Die Adresse muss mit https:// beginnen (http:// nur für diesen Computer).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Der Server antwortet nicht.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Das ist kein Cloud-Server für Kalvo, oder der Schlüssel ist falsch.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Mit Code öffnen…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Ein Teilen-Code hat 8 Buchstaben und Ziffern.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Keine Sicherung hat diesen Code.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Neuer Teilen-Code</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Die Sicherung „{name}“ aus der Cloud löschen? Ihr Teilen-Code funktioniert dann nicht mehr.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Reihenfolge der Buchstabentasten</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alphabetisch</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Häufigste zuerst</translation>
    </message>
</context>
</TS>
