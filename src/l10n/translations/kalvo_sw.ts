<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Ufikivu</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ongeza</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ongeza sentensi</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kadi</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folda</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Vuta umakini</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Samahani!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Kubadilishana mbao za mawasiliano (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Rangi</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Lebo</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Maandishi ya kutamkwa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Chagua alama</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Futa sentensi</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Maelezo</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folda</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Muhimu</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Kitu</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Watu</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Mahali</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Swali</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Kijamii</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Kitendo</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Unda</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Futa neno la mwisho</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Mwongozo</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Bure milele</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>tuunge mkono sasa</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Hariri kitufe</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Hali ya kuhariri</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Weka PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ondoka kwenye hali ya kuhariri</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Wasifu umehamishwa</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Hamisha wasifu</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Kutoka kwenye matunzio</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Onyesha kwa ukubwa</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Mwanzo</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ficha kitufe</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Vitufe vilivyofichwa hubaki mahali pake, hakuna kinachosogea.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Wasifu umeletwa</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Imeshindwa kuleta</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Leta wasifu</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Andika ujumbe wako…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Kibodi</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Kifaa hiki hakina sauti ya lugha hii. Unaweza kusakinisha sauti kwenye mipangilio ya mfumo.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Tafuta lugha</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyu zinaonekana kwa Kiingereza; kadi zimetafsiriwa.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Wasifu mpya</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Hamisha ubao (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ubao umehamishwa</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Leta ubao (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ubao umeletwa kama wasifu mpya</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Sawa</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Gusa alama – zinatamkwa na kukusanywa juu.
2. Gusa upau wa sentensi ili kutamka sentensi nzima.
3. Hali ya kuhariri (aikoni ya kufuli, PIN 7096): badilisha vitufe, ongeza picha, dhibiti wasifu.
4. Kila kitu hufanya kazi bila mtandao – kusawazisha na wingu ni hiari.

Kalvo AAC ni bure milele.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Tuzungumze!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Karibu Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Fungua folda</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Ukurasa unaofuata</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Ukurasa uliotangulia</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Tafadhali tatua: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Kwa watu wazima</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Bado hakuna sentensi. Ongeza sentensi unazotumia mara nyingi — mguso mmoja huzitamka.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Sentensi zangu</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Hulinda hali ya kuhariri dhidi ya mabadiliko ya bahati mbaya</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Jina la wasifu</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Wasifu</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Ondoa alama</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Hifadhi</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Tafuta alama</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Mipangilio</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Muda wa kushikilia mguso</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Vidokezo vya sauti</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Hali fiche (usijifunze kutokana na maneno yangu)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Lugha</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Mwinuko wa sauti</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kasi ya kuchanganua</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Kuchanganua kwa swichi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Safu huangaziwa moja baada ya nyingine. Space = inayofuata, Enter = chagua. Swichi za nje hufanya kazi kama vitufe hivi.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Onyesha lebo chini ya alama</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Tamka kila neno mara moja</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kasi ya matamshi</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Sauti</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Msimbo wa kushiriki</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Onyesha tena</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Tamka sentensi</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Usawazishaji umekamilika</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Barua pepe</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Imeshindwa kusawazisha</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Nenosiri</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Pakua nakala</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Pakia wasifu huu</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Umeingia kama {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Ingia</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Ondoka</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Fungua akaunti</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Usawazishaji wa wingu (hiari)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Unataka kuongeza nini?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN si sahihi</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Futa wasifu</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Ungependa kufuta wasifu “{name}” pamoja na ubao na sentensi zake? Nakala yake itahifadhiwa.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Kama wasifu mpya</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Faili lina “{name}”, ambao tayari upo hapa. Ungependa kuuleta kama wasifu mpya, au kuutumia kubadilisha uliopo? Nakala ya uliopo itahifadhiwa kwanza.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Wasifu huu tayari upo hapa</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Badilisha</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Wasifu wa mwisho hauwezi kufutwa.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Wasifu umefutwa</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Badilisha jina la wasifu</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Rejesha</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ungependa kubadilisha “{name}” kwa nakala ya {time}? Hali ya sasa itahifadhiwa kwanza kama nakala, kwa hivyo unaweza kutendua hili.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Nakala imerejeshwa</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Imeshindwa kurejesha</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Vitufe: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Nakala</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Bado hakuna nakala. Nakala huundwa muda mfupi baada ya kila badiliko.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Futa kitufe “{name}”? Tendua kitakirudisha.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Futa pia ukurasa “{name}” na kila kitu kilichomo</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Badiliko halikuweza kuhifadhiwa. Ubao uko kama ulivyokuwa.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Tendua</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Rudia</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Ukurasa huu hauna kisanduku kilicho wazi. Hakuna kilichobandikwa.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Hamishia kwenye ukurasa…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Badilisha PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN ya sasa</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN mpya</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN mpya tena</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN mpya ina tarakimu 4 hadi 8.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>PIN mbili mpya hazifanani.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN imebadilishwa.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN nyingi mno zisizo sahihi. Jaribu tena baada ya sekunde {seconds}.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Hali ya kuhariri inaisha baada ya sekunde {seconds}</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Baki katika hali ya kuhariri</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Ukubwa wa gridi</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Safu mlalo</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Safu wima</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Ukurasa unaofunguliwa</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Ukurasa mpya</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Jina la ukurasa</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Sikiliza</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Folda haiwezi kufungua ukurasa ilipo.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Ukurasa huo haupo tena.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Kitufe hiki kikiacha kufungua ukurasa “{name}”, hakuna kitu kingine kinachoelekea huko.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Jinsia ya msemaji</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Haijawekwa</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Kike</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Kiume</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Leta “{name}” kama wasifu mpya?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Chapisha ubao</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Kurasa zote</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Ukurasa unaoonyeshwa</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Karatasi</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Visanduku kama kwenye skrini</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Kila ukurasa kwenye karatasi moja</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, karatasi {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Ubao umehifadhiwa kama PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Imeshindwa kuchapisha ubao</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Ripoti ya matumizi</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>Siku 7</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>Siku 30</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Zote</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Maneno yanayotumiwa zaidi</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Maneno kwa siku</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Kutoka ukurasa wa mwanzo: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Maneno ya ubao ambayo hayajawahi kutumiwa</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Hamisha CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Futa kumbukumbu</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Ufute kumbukumbu ya matumizi ya wasifu huu? Hili haliwezi kutenduliwa.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Kumbukumbu ya matumizi imefutwa</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Hali fiche imewashwa: maneno hayarekodiwi.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Hakuna maneno katika kipindi hiki.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Ujumbe wa hivi karibuni</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Hifadhi kama sentensi</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Imehifadhiwa kwenye sentensi zako</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Hariri sentensi</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Sogeza juu</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Sogeza chini</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Rudi</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Mpangilio wa kuchanganua</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Safu kwanza, kisha vipengee</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Kipengee kimoja kwa wakati</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pumziko baada ya kuchagua</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Anza kuchanganua kwa mbonyezo wa kwanza wa swichi</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Kuchagua kwa kutuliza kiashiria</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Imezimwa</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Kiangazio kinachoonekana wazi</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Lugha hii huandikwa kwa kibodi ya kompyuta na mbinu yake ya kuingiza.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Nafasi</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Futa nyuma</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Seva ya wingu…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Anwani ya mradi</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Ufunguo wa umma</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Hakuna seva ya wingu iliyowekwa.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Anwani lazima ianze na https:// (http:// kwa kompyuta hii tu).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Seva haijibu.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Hii si seva ya wingu ya Kalvo, au ufunguo si sahihi.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Fungua kwa msimbo…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Msimbo wa kushiriki una herufi na tarakimu 8.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Hakuna nakala yenye msimbo huu.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Msimbo mpya wa kushiriki</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Ufute nakala “{name}” kutoka wingu? Msimbo wake wa kushiriki hautafanya kazi tena.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Zote</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Mpangilio wa vitufe vya herufi</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Kwa mpangilio wa alfabeti</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Zinazotumika zaidi kwanza</translation>
    </message>
</context>
</TS>
