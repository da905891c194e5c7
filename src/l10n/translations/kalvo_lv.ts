<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Pieejamība</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Pievienot frāzi</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartīte</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Pievērst uzmanību</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Atvainojiet!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Tāfeļu apmaiņa (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Krāsa</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Uzraksts</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Izrunājamais teksts</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Izvēlēties simbolu</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Notīrīt teikumu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Apraksts</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Svarīgi</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Lieta</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Cilvēki</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Novietojums</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Jautājums</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Saziņa</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Darbība</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Izveidot</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Dzēst pēdējo vārdu</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentācija</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Vienmēr bez maksas</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>atbalsti tagad</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Rediģēt pogu</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Rediģēšanas režīms</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Ievadi PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Iziet no rediģēšanas režīma</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profils eksportēts</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksportēt profilu</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>No galerijas</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Rādīt lieliem burtiem</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Sākums</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Paslēpt pogu</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Paslēptās pogas saglabā savu vietu, tāpēc nekas nepārvietojas.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profils importēts</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importēšana neizdevās</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importēt profilu</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Raksti ziņu…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastatūra</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Šajā ierīcē nav balss šai valodai. To var instalēt sistēmas iestatījumos.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Meklēt valodu</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Izvēlnes ir angliski, kartītes ir iztulkotas.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Jauns profils</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksportēt tāfeli (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tāfele eksportēta</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importēt tāfeli (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tāfele importēta kā jauns profils</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Pieskaries simboliem – tie tiek izrunāti un sakrājas augšā.
2. Pieskaries teikuma joslai, lai izrunātu visu teikumu.
3. Rediģēšanas režīms (slēdzenes ikona, PIN 7096): maini pogas, pievieno fotoattēlus, pārvaldi profilus.
4. Viss darbojas bezsaistē – sinhronizācija ar mākoni nav obligāta.

Kalvo AAC vienmēr būs bez maksas.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Sāksim runāt!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Laipni lūdzam Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Atvērt mapi</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Nākamā lapa</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Iepriekšējā lapa</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Aprēķini: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Pieaugušajiem</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Vēl nav frāžu. Pievieno bieži lietotus teikumus – viens pieskāriens tos izrunā.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Manas frāzes</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Aizsargā rediģēšanas režīmu no nejaušām izmaiņām</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profila nosaukums</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Noņemt simbolu</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Meklēt simbolus</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Iestatījumi</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Pieskāriena ilgums</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Skaņas norādes</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (nemācīties no maniem vārdiem)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Balss augstums</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skenēšanas ātrums</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skenēšana ar slēdžiem</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rindas tiek izceltas viena pēc otras. Atstarpe = tālāk, Enter = izvēlēties. Ārējie slēdži darbojas kā šie taustiņi.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Rādīt uzrakstus zem simboliem</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Uzreiz izrunāt katru vārdu</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Runas ātrums</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Balss</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kopīgošanas kods</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Rādīt atkal</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Izrunāt teikumu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinhronizācija pabeigta</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-pasts</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinhronizācija neizdevās</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Parole</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Lejupielādēt kopijas</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Augšupielādēt šo profilu</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Konts: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Pieteikties</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Atteikties</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Izveidot kontu</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinhronizācija ar mākoni (nav obligāta)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ko vēlies pievienot?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Nepareizs PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Dzēst profilu</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Dzēst profilu „{name}” kopā ar tā tāfeli un frāzēm? Tā kopija tiek saglabāta.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Kā jaunu profilu</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Failā esošais profils „{name}” šeit jau ir. Vai vēlies to importēt kā jaunu profilu vai aizstāt ar to esošo? Esošajam profilam vispirms tiek saglabāta kopija.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Šis profils šeit jau ir</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Aizstāt</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Pēdējo profilu nevar izdzēst.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profils izdzēsts</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Pārdēvēt profilu</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Atjaunot</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Aizstāt „{name}” ar kopiju no {time}? Pašreizējam stāvoklim vispirms tiek saglabāta kopija, tāpēc to var atsaukt.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopija atjaunota</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Atjaunošana neizdevās</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Pogas: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Kopijas</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Vēl nav kopiju. Kopija tiek izveidota neilgi pēc katras izmaiņas.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Dzēst pogu „{name}”? Atsaukšana to atjauno.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Dzēst arī lapu „{name}” ar visu, kas tajā ir</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Izmaiņas neizdevās saglabāt. Tāfele ir tāda pati kā iepriekš.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Atsaukt</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Atcelt atsaukšanu</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Šajā lapā nav brīvas šūnas. Nekas netika ielīmēts.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Pārvietot uz lapu…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Mainīt PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Pašreizējais PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Jaunais PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Jaunais PIN vēlreiz</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Jaunajam PIN ir 4 līdz 8 cipari.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Abi jaunie PIN nesakrīt.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN ir nomainīts.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Pārāk daudz nepareizu PIN. Mēģiniet vēlreiz pēc {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Rediģēšanas režīms beigsies pēc {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Palikt rediģēšanas režīmā</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Režģa izmērs</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rindas</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Kolonnas</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Atver lapu</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Jauna lapa</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Lapas nosaukums</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Klausīties</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Mape nevar atvērt lapu, kurā tā atrodas.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Šīs lapas vairs nav.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Kad šī poga vairs neatvērs lapu „{name}”, uz to nekas cits neved.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Runātāja dzimte</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Nav iestatīts</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Sieviešu</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Vīriešu</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Importēt „{name}” kā jaunu profilu?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Drukāt tāfeli</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Visas lapas</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Parādītā lapa</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papīrs</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Šūnas kā ekrānā</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Katra lapa uz vienas lapas</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, lapa {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tāfele saglabāta kā PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tāfeli neizdevās izdrukāt</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Lietojuma pārskats</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dienas</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dienas</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Viss</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Visbiežāk lietotie vārdi</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Vārdi dienā</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>No sākumlapas: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Tāfeles vārdi, kas nav lietoti</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Eksportēt CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Notīrīt žurnālu</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Notīrīt šī profila lietojuma žurnālu? To nevar atsaukt.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Lietojuma žurnāls notīrīts</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Inkognito režīms ir ieslēgts: vārdi netiek saglabāti.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Šajā periodā nav vārdu.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Nesenās ziņas</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Saglabāt kā frāzi</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Saglabāts jūsu frāzēs</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Rediģēt frāzi</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Pārvietot augšup</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Pārvietot lejup</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Atpakaļ</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Skenēšanas secība</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Vispirms rindas, tad vienumi</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Pa vienam vienumam</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pauze pēc izvēles</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Sākt skenēšanu ar pirmo slēdža nospiešanu</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Izvēle, aizturot rādītāju</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Izslēgta</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Labi redzams izcēlums</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Šajā valodā raksta ar datora tastatūru un tās ievades metodi.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Atstarpe</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Atpakaļatkāpe</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Mākoņserveris…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Projekta adrese</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Publiskā atslēga</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nav iestatīts neviens mākoņserveris.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adresei jāsākas ar https:// (http:// tikai šim datoram).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Serveris neatbild.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Tas nav Kalvo mākoņserveris, vai atslēga ir nepareiza.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Atvērt ar kodu…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kopīgošanas kodā ir 8 burti un cipari.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Nevienai kopijai nav šā koda.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Jauns kopīgošanas kods</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Dzēst kopiju “{name}” no mākoņa? Tās kopīgošanas kods vairs nedarbosies.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Visas</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Burtu taustiņu secība</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabētiski</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Biežāk lietotie vispirms</translation>
    </message>
</context>
</TS>
