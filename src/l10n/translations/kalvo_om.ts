<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="om">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Dhaqqabamummaa</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Dabali</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Hima dabali</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaardii</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Kuusaa</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Xiyyeeffannaa harkisi</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Dhiifama!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Waljijjiirraa gabatee (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Halluu</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Maqaa</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Barreeffama dubbatamu</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Dhiisi</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Mallattoo filadhu</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hima haqi</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Ibsa</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kuusaa</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Barbaachisaa</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Waan</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Namoota</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Bakka</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Gaaffii</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Hawaasummaa</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Gocha</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Uumi</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Haqi</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Jecha dhumaa haqi</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Qajeelfama</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Bara baraan bilisa</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>amma deeggari</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Qabduu gulaali</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Haala gulaallii</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN galchi</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Haala gulaallii keessaa ba'i</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profaayiliin baafameera</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profaayilii baasi</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Gaaleerii irraa</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Guddisii agarsiisi</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Fuula jalqabaa</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Qabduu dhoksi</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Qabduuwwan dhokfaman bakka isaanii eegu; homtuu hin socho'u.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profaayiliin galfameera</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Galchuun hin milkoofne</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profaayilii galchi</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Ergaa kee barreessi…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Kiiboordii</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Meeshaan kun afaan kanaaf sagalee hin qabu. Qindaa'ina sirnaa keessatti tokko fe'uu dandeessa.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Afaan barbaadi</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Baafanni Afaan Ingiliziitiin mul'ata; kaardiiwwan hiikamaniiru.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profaayilii haaraa</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Gabatee baasi (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Gabateen baafameera</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Gabatee galchi (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Gabateen akka profaayilii haaraatti galfameera</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Tole</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Mallattoowwan tuqi – ni dubbatamu, gubbaattis walitti qabamu.
2. Hima guutuu dubbachuuf sarara himaa tuqi.
3. Haala gulaallii (fakkii cufaa, PIN 7096): qabduuwwan jijjiiri, suuraa dabali, profaayiloota bulchi.
4. Wanti hundi interneetii malee hojjeta – walsimsiisni duumessaa filannoo dha.

Kalvo AAC bara baraan bilisa.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Haa haasofnu!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Baga gara Kalvo AAC dhuftan</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Kuusaa bani</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Fuula itti aanu</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Fuula duraa</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Maaloo furi: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Ga'eessotaaf</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ammaaf himni hin jiru. Himoota yeroo baay'ee fayyadamtu dabali — tuqaan tokko isaan dubbata.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Himoota koo</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Haala gulaallii jijjiirama tasaa irraa eega</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Maqaa profaayilii</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profaayiloota</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Mallattoo balleessi</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Olkaa'i</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Mallattoo barbaadi</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Qindaa'ina</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Yeroo tuqaa qabachuu</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Akeekkachiisa sagalee</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Dhokataa (jechoota koo irraa hin baratin)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Afaan</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Olka'iinsa sagalee</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Saffisa sakatta'iinsaa</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Sakatta'iinsa qabduu alaatiin</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Sararoonni walduraa duubaan ibsamu. Space = kan itti aanu, Enter = filadhu. Qabduuwwan alaa akka furtuuwwan kanaatti hojjetu.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Maqaa mallattoo jalatti agarsiisi</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Jecha hunda battaluma dubbadhu</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Saffisa dubbii</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Sagalee</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koodii qooddachuu</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Irra deebi'ii agarsiisi</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Hima dubbadhu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Walsimsiisni xumurameera</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imeelii</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Walsimsiisni hin milkoofne</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Jecha darbii</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Garagalchaalee buufadhu</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Profaayilii kana ol fe'i</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Akka {email}tti seenteetta</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Seeni</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Ba'i</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Herrega uumi</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Walsimsiisa duumessaa (filannoo)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Maal dabaluu barbaadda?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN dogoggora</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Profaayilii haqi</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Profaayilii “{name}” gabatee fi himoota isaa waliin haquu barbaaddaa? Garagalchi isaa ni kuufama.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Akka profaayilii haaraatti</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Faayiliin kun “{name}” qaba, innis duraanuu asitti argama. Akka profaayilii haaraatti galchuu barbaaddaa, moo isa jiru ittiin bakka buusuu? Dura garagalchi isa jiruu ni kuufama.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Profaayiliin kun duraanuu asitti argama</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Bakka buusi</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Profaayilii dhumaa haquun hin danda'amu.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profaayiliin haqameera</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Maqaa profaayilii jijjiiri</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Deebisi</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” garagalcha {time} kuufameen bakka buusuu barbaaddaa? Haalli ammaa dura akka garagalchaatti ni kuufama, kanaaf kana deebisuun ni danda'ama.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Garagalchi deebi'eera</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Deebisuun hin milkoofne</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Qabduuwwan: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Garagalchaalee</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Ammaaf garagalchi hin jiru. Jijjiirama hunda booda yeroo gabaabaa keessatti tokko ni kuufama.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Qabduu “{name}” haquu? Deebisuun isa deebisa.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Fuula “{name}” fi waan irra jiru hunda illee haqi</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Jijjiiramni kuufamuu hin dandeenye. Gabateen akkuma duraati.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Deebisi</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Irra deebi'i</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Fuula kana irratti iddoon duwwaan hin jiru. Homtuu hin maxxanfamne.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Gara fuulaatti dabarsi…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN jijjiiri</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN amma jiru</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN haaraa</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN haaraa irra deebi'i</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN haaraan lakkoofsota 4 hanga 8 qaba.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>PIN haaraa lamaan walfakkaataa miti.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN jijjiirameera.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN dogoggoraa baay'eedha. Sekondii {seconds} booda irra deebi'ii yaali.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Haalli gulaallii sekondii {seconds} keessatti xumurama</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Haala gulaallii keessa turi</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Hamma giriidii</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Tarreewwan</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Utubaawwan</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Fuula banu</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Fuula haaraa</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Maqaa fuulaa</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Dhaggeeffadhu</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Kuusaan fuula irra jiru banuu hin danda'u.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Fuulli sun kana booda hin jiru.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Yeroo qabduun kun fuula “{name}” hin banne, wanti biraa achi hin geessu.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Saala dubbataa</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Hin murtoofne</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Dhalaa</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Dhiira</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” akka profaayilii haaraatti galchuu?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Gabatee maxxansi</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Fuulota hunda</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Fuula mul'ate</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Waraqaa</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Saanduqaalee akka iskiriinii irratti</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Fuula tokkoon tokkoon waraqaa tokko irratti</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, waraqaa {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Gabateen akka PDF tti olkaa'ame</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Gabatee maxxansuun hin danda'amne</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Gabaasa itti fayyadamaa</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>Guyyaa 7</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>Guyyaa 30</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Hunda</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Jechoota baay'ee itti fayyadaman</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Jechoota guyyaatti</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Fuula jalqabaa irraa: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Jechoota gabatee kan gonkumaa hin fayyadamne</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV erguu</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Galmee haqi</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Galmee itti fayyadama piroofaayilii kanaa haquu? Kun deebi'uu hin danda'u.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Galmeen itti fayyadamaa haqameera</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Haalli dhokataa banameera: jechoonni hin galmeeffaman.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Yeroo kana keessa jechi hin jiru.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Ergaawwan dhiyoo</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Akka himaatti olkaa'i</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Himoota kee keessatti olkaa'ameera</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Hima gulaali</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Ol qabi</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Gadi qabi</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Deebi'i</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Tartiiba sakattaa</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Jalqaba tarreewwan, itti aansee wantoota</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Wanta tokko yeroo tokkotti</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Filannoo booda boqonnaa</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Sakatta'iinsa tuqaa jalqabaa swiichii irratti jalqabi</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Agarsiisaa dhaabuun filachuu</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Dhaamsaa</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Calaqqisiisa ifatti mul'atu</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Afaan kun kiiboordii kompiitaraa fi mala galchii isaatiin barreeffama.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Iddoo duwwaa</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Duubatti haqi</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Sarviirii duumessaa…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Teessoo pirojektii</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Furtuu ummataa</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Sarviirii duumessaa tokkollee hin qophoofne.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Teessoon https:// jalqabuu qaba (http:// kompiitara kanaaf qofa).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Sarviiriin deebii hin kennu.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Kun sarviirii duumessaa Kalvo miti, ykn furtuun dogoggora.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Koodiin bani…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Koodiin qooddachuu qubee fi lakkoofsa 8 qaba.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Garagalchaan koodii kana qabu hin jiru.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Koodii qooddachuu haaraa</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Garagalcha “{name}” duumessa irraa haqi? Koodiin qooddachuu isaa kana booda hin hojjetu.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Hunda</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Ramaddii</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Tartiiba furtuuwwan qubeewwanii</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Akka tartiiba qubeetti</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Kan baay'ee itti fayyadaman dursa</translation>
    </message>
</context>
</TS>
