<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Aðgengi</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Bæta við</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Bæta við setningu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Spjald</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Fá athygli</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Afsakið!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Töfluskipti (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Litur</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Heiti</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Texti til upplestrar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Velja tákn</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hreinsa setningu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Lýsing</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Mikilvægt</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Hlutur</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Fólk</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Staðsetning</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Spurning</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Félagslegt</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Athöfn</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Búa til</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eyða</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Eyða síðasta orði</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Leiðbeiningar</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Ókeypis að eilífu</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>styrktu okkur núna</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Breyta hnappi</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Breytingahamur</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Sláðu inn PIN-númer</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Hætta í breytingaham</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Prófíll fluttur út</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Flytja út prófíl</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Úr myndasafni</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Sýna stórt</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Heim</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Fela hnapp</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Faldir hnappar halda sínum stað svo ekkert færist til.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Prófíll fluttur inn</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Innflutningur mistókst</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Flytja inn prófíl</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Skrifaðu skilaboð…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Lyklaborð</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Þetta tæki er ekki með rödd fyrir þetta tungumál. Þú getur sett upp rödd í kerfisstillingum.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Leita að tungumáli</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Valmyndir birtast á ensku; spjöldin eru þýdd.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nýr prófíll</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Flytja út töflu (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tafla flutt út</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Flytja inn töflu (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tafla flutt inn sem nýr prófíll</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Ýttu á tákn – þau eru lesin upp og safnast saman efst.
2. Ýttu á setningarstikuna til að lesa alla setninguna upp.
3. Breytingahamur (lástákn, PIN 7096): breyta hnöppum, bæta við myndum, stjórna prófílum.
4. Allt virkar án nettengingar – skýjasamstilling er valkvæð.

Kalvo AAC er ókeypis að eilífu.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Byrjum að tala!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Velkomin í Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Opna möppu</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Næsta síða</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Fyrri síða</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Reiknaðu: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Fyrir fullorðna</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Engar setningar enn. Bættu við setningum sem þú notar oft – einn smellur les þær upp.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Setningarnar mínar</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Verndar breytingaham gegn óviljandi breytingum</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Heiti prófíls</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Prófílar</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Fjarlægja tákn</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Vista</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Leita að táknum</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Stillingar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Snertitími</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Hljóðvísbendingar</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Huliðsstilling (ekki læra af orðunum mínum)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Tungumál</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tónhæð</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skönnunarhraði</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Rofaskönnun</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Raðir eru auðkenndar hver á eftir annarri. Bilslá = næsta, Enter = velja. Ytri rofar virka eins og þessir lyklar.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Sýna heiti undir táknum</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Lesa hvert orð upp strax</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Talhraði</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Rödd</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Deilikóði</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Sýna aftur</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Lesa setninguna upp</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Samstillingu lokið</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Netfang</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Samstilling mistókst</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Lykilorð</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Sækja afrit</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Hlaða upp þessum prófíl</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Skráð inn sem {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Skrá inn</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Skrá út</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Stofna aðgang</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Skýjasamstilling (valkvæð)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Hverju viltu bæta við?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Rangt PIN-númer</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Eyða prófíl</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Eyða prófílnum „{name}“ ásamt töflu hans og setningum? Afrit af honum er geymt.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Sem nýjan prófíl</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Skráin inniheldur „{name}“, sem er þegar hér. Viltu flytja hann inn sem nýjan prófíl eða láta hann koma í stað prófílsins sem fyrir er? Fyrst er tekið afrit af þeim sem fyrir er.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Þessi prófíll er þegar hér</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Skipta út</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Ekki er hægt að eyða síðasta prófílnum.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Prófíl eytt</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Endurnefna prófíl</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Endurheimta</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Skipta „{name}“ út fyrir afritið frá {time}? Fyrst er tekið afrit af núverandi stöðu svo hægt er að afturkalla þetta.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Afrit endurheimt</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Endurheimt mistókst</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Hnappar: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Afrit</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Engin afrit enn. Afrit er tekið skömmu eftir hverja breytingu.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Eyða hnappnum „{name}“? Afturkalla sækir hann aftur.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Eyða líka síðunni „{name}“ og öllu á henni</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Ekki tókst að vista breytinguna. Taflan er óbreytt.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Afturkalla</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Endurgera</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Enginn laus reitur er á þessari síðu. Engu var límt.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Færa á síðu…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Breyta PIN-númeri</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Núverandi PIN-númer</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Nýtt PIN-númer</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Nýtt PIN-númer aftur</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Nýja PIN-númerið er 4 til 8 tölustafir.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Nýju PIN-númerin tvö eru ekki eins.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN-númerinu hefur verið breytt.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Of mörg röng PIN-númer. Reyndu aftur eftir {seconds} sek.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Breytingahamur endar eftir {seconds} sek.</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Vera áfram í breytingaham</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Stærð hnitanets</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Raðir</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Dálkar</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Opnar síðuna</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Ný síða</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Heiti síðunnar</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Hlusta</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Mappa getur ekki opnað síðuna sem hún er á.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Sú síða er ekki lengur til.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Þegar þessi hnappur opnar ekki lengur síðuna „{name}“ liggur ekkert annað þangað.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Kyn þess sem talar</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Ekki stillt</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Kvenkyn</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Karlkyn</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Flytja „{name}“ inn sem nýjan prófíl?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Prenta töfluna</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Allar síður</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Síðan sem sést</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Pappír</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Reitir eins og á skjánum</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Hver síða á eitt blað</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, blað {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Taflan vistuð sem PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Ekki tókst að prenta töfluna</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Notkunarskýrsla</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dagar</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dagar</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Allt</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Mest notuðu orðin</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Orð á dag</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Af upphafssíðunni: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Orð á töflunni sem aldrei voru notuð</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Flytja út CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Hreinsa skráninguna</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Hreinsa notkunarskrá þessa prófíls? Ekki er hægt að afturkalla það.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Notkunarskrá hreinsuð</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Huliðsstilling er á: orð eru ekki skráð.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Engin orð á þessu tímabili.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Nýleg skilaboð</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Vista sem setningu</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Vistað í setningunum þínum</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Breyta setningu</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Færa upp</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Færa niður</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Til baka</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Röð skönnunar</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Raðir, síðan atriði</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Eitt atriði í einu</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Hlé eftir val</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Hefja skönnun við fyrstu snertingu rofans</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Val með því að hvíla bendilinn</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Slökkt</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Vel sýnileg áhersla</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Þetta tungumál er skrifað með lyklaborði tölvunnar og innsláttaraðferð hennar.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Bil</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Bakklykill</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Hástafur</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Skýjaþjónn…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Vistfang verkefnis</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Opinber lykill</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Enginn skýjaþjónn hefur verið settur upp.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Vistfangið verður að byrja á https:// (http:// aðeins fyrir þessa tölvu).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Þjónninn svarar ekki.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Þetta er ekki skýjaþjónn fyrir Kalvo, eða lykillinn er rangur.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Opna með kóða…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Deilikóði hefur 8 stafi og tölustafi.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ekkert afrit hefur þennan kóða.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Nýr deilikóði</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Eyða afritinu „{name}“ úr skýinu? Deilikóði þess hættir að virka.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Allar</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Flokkur</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Röð stafalyklanna</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Í stafrófsröð</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Algengustu fyrst</translation>
    </message>
</context>
</TS>
