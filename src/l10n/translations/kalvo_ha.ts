<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ha">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Sauƙin amfani</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ƙara</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ƙara jumla</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kati</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Jaka</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Ja hankali</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Gafara dai!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Musayar allo (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Launi</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Lakabi</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Rubutun da za a faɗa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Soke</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Zaɓi alama</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Share jumla</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Siffantawa</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Jaka</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Mai muhimmanci</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Abu</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Mutane</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Wuri</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Tambaya</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Zamantakewa</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Aiki</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Ƙirƙira</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Share</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Share kalma ta ƙarshe</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Jagora</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Kyauta har abada</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>tallafa yanzu</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Gyara maɓalli</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Yanayin gyara</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Shigar da PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Fita daga yanayin gyara</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>An fitar da bayanin martaba</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Fitar da bayanin martaba</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Daga gidan hotuna</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Nuna babba</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Gida</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ɓoye maɓalli</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Maɓallan da aka ɓoye suna riƙe wurinsu, babu abin da zai motsa.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>An shigo da bayanin martaba</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Shigowa bai yi nasara ba</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Shigo da bayanin martaba</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Rubuta saƙo…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Madannai</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Wannan na'ura ba ta da murya don wannan harshe. Kuna iya shigar da ɗaya a saitunan tsarin.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Nemi harshe</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu suna bayyana da Turanci; an fassara katunan.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Sabon bayanin martaba</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Fitar da allo (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>An fitar da allo</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Shigo da allo (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>An shigo da allo a matsayin sabon bayanin martaba</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>To</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Taɓa alamomi – ana faɗar su kuma a tattara su a sama.
2. Taɓa layin jumla don a faɗi jumlar gaba ɗaya.
3. Yanayin gyara (hoton kulle, PIN 7096): canza maɓallai, ƙara hotuna, sarrafa bayanan martaba.
4. Komai yana aiki ba tare da intanet ba – daidaitawa da gajimare zaɓi ne.

Kalvo AAC kyauta ne har abada.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Mu yi magana!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Barka da zuwa Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Buɗe jaka</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Shafi na gaba</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Shafin baya</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Don Allah a warware: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Don manya</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Babu jumloli tukuna. Ƙara jumlolin da ake yawan amfani da su — taɓawa ɗaya za ta faɗe su.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Jumlolina</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Yana kare yanayin gyara daga canje-canjen bazata</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Sunan bayanin martaba</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Bayanan martaba</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Cire alama</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Ajiye</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Nemi alamomi</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Saituna</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Tsawon riƙe taɓawa</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Sanarwar sauti</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Yanayin sirri (kada a koyi daga kalmomina)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Harshe</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Sautin murya</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Saurin dubawa</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Dubawa da maɓallin waje</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Ana haskaka layuka ɗaya bayan ɗaya. Space = na gaba, Enter = zaɓi. Maɓallan waje suna aiki kamar waɗannan madannai.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Nuna lakabi ƙarƙashin alamomi</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Faɗi kowace kalma nan take</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Saurin magana</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Murya</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Lambar rabawa</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Sake nunawa</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Faɗi jumla</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>An gama daidaitawa</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imel</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Daidaitawa bai yi nasara ba</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Kalmar sirri</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Sauke kwafe-kwafe</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Loda wannan bayanin martaba</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>An shiga a matsayin {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Shiga</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Fita</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Ƙirƙiri asusu</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Daidaitawa da gajimare (zaɓi)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Me kuke son ƙarawa?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN ba daidai ba ne</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Share bayanin martaba</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>A share bayanin martaba “{name}” tare da allonsa da jumlolinsa? Za a ajiye kwafinsa.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>A matsayin sabon bayanin martaba</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Fayil ɗin yana ɗauke da “{name}”, wanda dama yana nan. Kuna son shigo da shi a matsayin sabon bayanin martaba, ko ku maye gurbin wanda yake nan da shi? Za a fara ajiye kwafin wanda yake nan.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Wannan bayanin martaba dama yana nan</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Maye gurbi</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Ba za a iya share bayanin martaba na ƙarshe ba.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>An share bayanin martaba</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Sake sunan bayanin martaba</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Maido</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>A maye gurbin “{name}” da kwafin da aka ɗauka a {time}? Za a fara ajiye yanayin yanzu a matsayin kwafi, don haka za a iya soke wannan.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>An maido da kwafi</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Maidowa bai yi nasara ba</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Maɓallai: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Kwafe-kwafe</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Babu kwafi tukuna. Ana ɗaukar ɗaya jim kaɗan bayan kowane canji.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>A share maɓallin “{name}”? Mayarwa za ta dawo da shi.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Share shafin “{name}” da duk abin da ke kansa ma</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Ba a iya ajiye canjin ba. Allon yana nan yadda yake.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Mayar</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Sake yi</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Babu sarari a wannan shafin. Ba a liƙa komai ba.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Matsar zuwa shafi…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Canza PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN na yanzu</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Sabon PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Sake sabon PIN</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Sabon PIN yana da lambobi 4 zuwa 8.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Sabbin PIN guda biyu ba iri ɗaya ba ne.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>An canza PIN.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN marasa daidai sun yi yawa. Sake gwadawa bayan daƙiƙa {seconds}.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Yanayin gyara zai ƙare bayan daƙiƙa {seconds}</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Ci gaba da yanayin gyara</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Girman grid</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Layuka</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Ginshiƙai</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Shafin da yake buɗewa</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Sabon shafi</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Sunan shafin</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Saurara</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Jaka ba za ta iya buɗe shafin da take a kai ba.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Wannan shafin babu shi kuma.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Idan wannan maɓalli bai ƙara buɗe shafin “{name}” ba, babu wani abu da zai kai can.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Jinsin mai magana</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Ba a saita ba</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Mace</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Namiji</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>A shigo da “{name}” a matsayin sabon bayanin martaba?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Buga allo</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Duk shafuka</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Shafin da ake nunawa</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Takarda</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Akwatuna kamar a allon na'ura</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Kowane shafi a takarda ɗaya</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, takarda {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>An ajiye allo a matsayin PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Ba a iya buga allo ba</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Rahoton amfani</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>Kwana 7</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>Kwana 30</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Duka</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Kalmomin da aka fi amfani da su</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Kalmomi a kowace rana</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Daga shafin farko: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Kalmomin allo da ba a taɓa amfani da su ba</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Fitar da CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Share rajista</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>A share rajistar amfani na wannan bayanin martaba? Ba za a iya mayar da shi ba.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>An share rajistar amfani</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Yanayin ɓoye yana kunne: ba a adana kalmomi.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Babu kalmomi a wannan lokaci.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Saƙonni na baya-bayan nan</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Ajiye a matsayin jumla</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>An ajiye a cikin jumlolinka</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Gyara jumla</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Matsar sama</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Matsar ƙasa</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Koma baya</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Tsarin dubawa</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Layuka da farko, sannan abubuwa</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Abu ɗaya a lokaci guda</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Dakatawa bayan zaɓi</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Fara dubawa a danna makunnin farko</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Zaɓi ta hanyar tsayar da mai nuni</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>A kashe</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Haske mai bayyane sosai</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Ana rubuta wannan harshe da madannin kwamfuta da hanyar shigarwarta.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Sarari</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Goge baya</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Sabar gajimare…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adireshin aikin</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Maɓallin jama'a</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Ba a saita sabar gajimare ba.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Dole adireshin ya fara da https:// (http:// don wannan kwamfuta kawai).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Sabar ba ta amsa.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Wannan ba sabar gajimare ce ta Kalvo ba, ko maɓallin ba daidai ba ne.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Buɗe da lamba…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Lambar rabawa tana da haruffa da lambobi 8.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Babu kwafi mai wannan lambar.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Sabuwar lambar rabawa</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>A goge kwafin “{name}” daga gajimare? Lambar rabawarsa ba za ta ƙara aiki ba.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Duka</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Rukuni</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Tsarin maɓallan haruffa</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Bisa jerin haruffa</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Mafi yawan amfani da farko</translation>
    </message>
</context>
</TS>
