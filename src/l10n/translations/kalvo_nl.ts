<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Toegankelijkheid</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Zin toevoegen</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Aandacht vragen</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Pardon!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Borden uitwisselen (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Uitgesproken tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Symbool kiezen</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Zin wissen</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Map</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Belangrijk</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ding</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Mensen</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Plaats</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Vraag</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sociaal</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Laatste woord wissen</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Altijd gratis</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>steun ons nu</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Knop bewerken</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Bewerkmodus</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Voer de pincode in</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Bewerkmodus verlaten</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profiel geëxporteerd</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profiel exporteren</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Uit galerij</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Groot tonen</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Knop verbergen</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Verborgen knoppen houden hun plek, zodat er niets verschuift.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profiel geïmporteerd</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profiel importeren</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Typ je bericht…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Dit apparaat heeft geen stem voor deze taal. Je kunt er een installeren via de systeeminstellingen.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Taal zoeken</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu’s zijn in het Engels; de kaarten zijn vertaald.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nieuw profiel</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Bord exporteren (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Bord geëxporteerd</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Bord importeren (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Bord geïmporteerd als nieuw profiel</translation>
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
        <translation>1. Tik op symbolen – ze worden uitgesproken en bovenaan verzameld.
2. Tik op de zinsbalk om de hele zin uit te spreken.
3. Bewerkmodus (slotje, pincode 7096): knoppen aanpassen, foto’s toevoegen, profielen beheren.
4. Alles werkt offline – synchroniseren met de cloud is optioneel.

Kalvo AAC is altijd gratis.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Laten we praten!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Welkom bij Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Map openen</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Vorige pagina</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Reken even uit: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Voor volwassenen</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Nog geen zinnen. Voeg zinnen toe die je vaak gebruikt – met één tik worden ze uitgesproken.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mijn zinnen</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Beschermt de bewerkmodus tegen onbedoelde wijzigingen</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profielnaam</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Symbool verwijderen</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Symbolen zoeken</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Aanraakduur</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Auditieve hints</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (niet leren van mijn woorden)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Toonhoogte</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Scansnelheid</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scannen met schakelaars</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rijen lichten één voor één op. Spatie = volgende, Enter = kiezen. Externe schakelaars werken als deze toetsen.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Labels onder symbolen tonen</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Elk woord meteen uitspreken</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Spreeksnelheid</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Stem</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Deelcode</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Weer tonen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Zin uitspreken</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronisatie voltooid</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synchronisatie mislukt</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Back-ups downloaden</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Dit profiel uploaden</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Ingelogd als {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Inloggen</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Uitloggen</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Account maken</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cloudsynchronisatie (optioneel)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Wat wil je toevoegen?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Onjuiste pincode</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Profiel verwijderen</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Profiel ‘{name}’ met het bord en de zinnen verwijderen? Er blijft een back-up van bewaard.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Als nieuw profiel</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Het bestand bevat ‘{name}’, dat hier al staat. Wil je het importeren als nieuw profiel, of het bestaande profiel ermee vervangen? Van het bestaande profiel wordt eerst een back-up gemaakt.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Dit profiel staat hier al</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Het laatste profiel kan niet worden verwijderd.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profiel verwijderd</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Profiel hernoemen</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>‘{name}’ vervangen door de back-up van {time}? Van de huidige toestand wordt eerst een back-up gemaakt, dus dit kan ongedaan worden gemaakt.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Back-up hersteld</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Herstellen mislukt</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Knoppen: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Back-ups</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Nog geen back-ups. Kort na elke wijziging wordt er een gemaakt.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>De knop ‘{name}’ verwijderen? Ongedaan maken haalt hem terug.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Ook de pagina ‘{name}’ en alles erop verwijderen</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>De wijziging kon niet worden opgeslagen. Het bord is zoals het was.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Deze pagina heeft geen vrij vak. Er is niets geplakt.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Naar pagina verplaatsen…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Pincode wijzigen</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Huidige pincode</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Nieuwe pincode</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Nieuwe pincode herhalen</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>De nieuwe pincode heeft 4 tot 8 cijfers.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>De twee nieuwe pincodes zijn niet gelijk.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>De pincode is gewijzigd.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Te veel onjuiste pincodes. Probeer het over {seconds} s opnieuw.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Bewerkmodus eindigt over {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>In bewerkmodus blijven</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Rastergrootte</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Opent de pagina</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nieuwe pagina</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Naam van de pagina</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Beluisteren</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Een map kan niet de pagina openen waarop hij staat.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Die pagina bestaat niet meer.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Zodra deze knop de pagina ‘{name}’ niet meer opent, leidt niets anders er nog heen.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Geslacht van de spreker</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Vrouwelijk</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Mannelijk</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>‘{name}’ importeren als nieuw profiel?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Bord afdrukken</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Alle pagina’s</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Getoonde pagina</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Vakken zoals op het scherm</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Elke pagina op één vel</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, vel {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Bord opgeslagen als pdf</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Het bord kon niet worden afgedrukt</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Gebruiksrapport</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dagen</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dagen</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Meest gebruikte woorden</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Woorden per dag</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Van de startpagina: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Woorden op het bord die nooit zijn gebruikt</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV exporteren</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Logboek wissen</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Het gebruikslogboek van dit profiel wissen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Gebruikslogboek gewist</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Incognito staat aan: woorden worden niet vastgelegd.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Geen woorden in deze periode.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Recente berichten</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Opslaan als zin</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Opgeslagen bij je zinnen</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Zin bewerken</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Scanvolgorde</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Eerst rijen, dan items</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Eén item tegelijk</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pauze na een keuze</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Scannen pas starten bij de eerste schakelaardruk</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Selecteren door stil te houden</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Goed zichtbare markering</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Deze taal typ je met het toetsenbord van de computer en de invoermethode.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Cloudserver…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Projectadres</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Openbare sleutel</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Er is geen cloudserver ingesteld.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Het adres moet met https:// beginnen (http:// alleen voor deze computer).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>De server antwoordt niet.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Dit is geen cloudserver voor Kalvo, of de sleutel is onjuist.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Openen met code…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Een deelcode heeft 8 letters en cijfers.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Geen back-up heeft deze code.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Nieuwe deelcode</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>De back-up ‘{name}’ uit de cloud verwijderen? De deelcode werkt dan niet meer.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Volgorde van de lettertoetsen</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabetisch</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Meest gebruikte eerst</translation>
    </message>
</context>
</TS>
