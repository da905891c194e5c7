<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Tilgjengelighet</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Legg til setning</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kort</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Få oppmerksomhet</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Unnskyld!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Utveksling av tavler (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Farge</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Opplest tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Velg symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Tøm setningen</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Beskrivelse</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Viktig</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ting</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Plassering</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Spørsmål</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosialt</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Opprett</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Slett siste ord</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentasjon</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis for alltid</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>støtt oss nå</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Rediger knapp</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Redigeringsmodus</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Skriv inn PIN-kode</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Avslutt redigeringsmodus</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profilen er eksportert</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksporter profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Fra galleriet</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Vis stort</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Startside</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Skjul knapp</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skjulte knapper beholder plassen sin, så ingenting flytter seg.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profilen er importert</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importen mislyktes</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importer profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Skriv meldingen din…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Denne enheten har ingen stemme for dette språket. Du kan installere en i systeminnstillingene.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Søk etter språk</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyene vises på engelsk; kortene er oversatt.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Ny profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksporter tavle (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tavlen er eksportert</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importer tavle (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tavlen er importert som ny profil</translation>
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
        <translation>1. Trykk på symboler – de leses opp og samles øverst.
2. Trykk på setningslinjen for å lese opp hele setningen.
3. Redigeringsmodus (hengelåsikonet, PIN 7096): endre knapper, legg til bilder, administrer profiler.
4. Alt fungerer uten nett – synkronisering med skyen er valgfri.

Kalvo AAC er gratis for alltid.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>La oss snakke!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Velkommen til Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Åpne mappe</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Neste side</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Forrige side</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Regn ut: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>For voksne</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ingen setninger ennå. Legg til setninger du bruker ofte – ett trykk leser dem opp.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mine setninger</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Beskytter redigeringsmodus mot utilsiktede endringer</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilnavn</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Fjern symbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Søk etter symboler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Holdetid ved berøring</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Lydsignaler</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (ikke lær av ordene mine)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonehøyde</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skannehastighet</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skanning med brytere</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Radene markeres én etter én. Mellomrom = neste, Enter = velg. Eksterne brytere fungerer som disse tastene.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Vis etiketter under symboler</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Les opp hvert ord med en gang</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Talehastighet</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Stemme</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Delingskode</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Vis igjen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Les opp setningen</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synkronisering fullført</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synkroniseringen mislyktes</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Last ned sikkerhetskopier</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Last opp denne profilen</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Logget på som {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Logg på</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Logg av</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Opprett konto</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Skysynkronisering (valgfri)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Hva vil du legge til?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Feil PIN-kode</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Slett profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Vil du slette profilen «{name}» med tavlen og setningene? En sikkerhetskopi av den blir tatt vare på.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Som ny profil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Filen inneholder «{name}», som allerede finnes her. Vil du importere den som en ny profil eller erstatte den eksisterende med den? Det tas først en sikkerhetskopi av den eksisterende.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Denne profilen finnes allerede her</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Den siste profilen kan ikke slettes.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profilen er slettet</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Gi profilen nytt navn</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Vil du erstatte «{name}» med sikkerhetskopien fra {time}? Det tas først en sikkerhetskopi av nåværende tilstand, så dette kan angres.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Sikkerhetskopien er gjenopprettet</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Gjenopprettingen mislyktes</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Knapper: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Sikkerhetskopier</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Ingen sikkerhetskopier ennå. Det lages en ny kort etter hver endring.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Slette knappen «{name}»? Angre henter den tilbake.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Slett også siden «{name}» og alt på den</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Endringen kunne ikke lagres. Tavlen er som før.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Det er ingen ledig rute på denne siden. Ingenting ble limt inn.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Flytt til side…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Endre PIN-kode</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Nåværende PIN-kode</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Ny PIN-kode</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Ny PIN-kode igjen</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Den nye PIN-koden har 4 til 8 sifre.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>De to nye PIN-kodene er ikke like.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN-koden er endret.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>For mange feil PIN-koder. Prøv igjen om {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Redigeringsmodus avsluttes om {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Bli i redigeringsmodus</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Rutenettstørrelse</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rader</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Åpner siden</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Ny side</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Navn på siden</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Lytt</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>En mappe kan ikke åpne siden den ligger på.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Den siden finnes ikke lenger.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Når denne knappen ikke lenger åpner siden «{name}», fører ingenting annet dit.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Talerens kjønn</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Ikke valgt</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Kvinnelig</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Mannlig</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Importere «{name}» som ny profil?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Skriv ut tavla</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Alle sider</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Vist side</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papir</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Ruter som på skjermen</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Hver side på ett ark</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, ark {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tavla lagret som PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tavla kunne ikke skrives ut</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Bruksrapport</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dager</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dager</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Alt</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Mest brukte ord</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Ord per dag</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Fra startsiden: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Ord på tavla som aldri er brukt</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Eksporter CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Tøm loggen</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Tømme bruksloggen for denne profilen? Dette kan ikke angres.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Bruksloggen er tømt</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Inkognito er på: ord blir ikke lagret.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Ingen ord i denne perioden.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Nylige meldinger</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Lagre som setning</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Lagret i setningene dine</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Rediger setning</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Tilbake</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Skannerekkefølge</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Rader, deretter elementer</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Ett element om gangen</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pause etter et valg</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Start skanningen ved første brytertrykk</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Valg ved å holde pekeren i ro</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Godt synlig markering</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Dette språket skrives med datamaskinens tastatur og inndatametoden.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Mellomrom</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Tilbake-tast</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Skift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Skyserver…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Prosjektadresse</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Offentlig nøkkel</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Ingen skyserver er satt opp.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adressen må begynne med https:// (http:// bare for denne datamaskinen).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Serveren svarer ikke.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Dette er ikke en skyserver for Kalvo, eller nøkkelen er feil.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Åpne med kode…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>En delingskode har 8 bokstaver og sifre.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ingen sikkerhetskopi har denne koden.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Ny delingskode</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Slette sikkerhetskopien «{name}» fra skyen? Delingskoden slutter å virke.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Rekkefølgen på bokstavtastene</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabetisk</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Mest brukte først</translation>
    </message>
</context>
</TS>
