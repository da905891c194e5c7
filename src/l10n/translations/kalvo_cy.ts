<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cy">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Hygyrchedd</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ychwanegu</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ychwanegu ymadrodd</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Cerdyn</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Ffolder</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Tynnu sylw</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Esgusodwch fi!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Cyfnewid byrddau (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Lliw</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Testun i’w ddweud</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Diddymu</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Dewis symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Clirio’r frawddeg</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Disgrifiad</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ffolder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Pwysig</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Peth</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Pobl</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Safle</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Cwestiwn</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Cymdeithasol</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Gweithred</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Creu</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Dileu</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Dileu’r gair olaf</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dogfennaeth</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Am ddim am byth</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>cefnoga ni nawr</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Golygu botwm</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modd golygu</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Rho’r PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Gadael y modd golygu</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Proffil wedi’i allforio</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Allforio proffil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>O’r oriel</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Dangos yn fawr</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Hafan</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Cuddio botwm</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Mae botymau cudd yn cadw eu lle, felly does dim byd yn symud.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Proffil wedi’i fewnforio</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Methodd y mewnforio</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Mewnforio proffil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Teipia dy neges…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Bysellfwrdd</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Does gan y ddyfais hon ddim llais ar gyfer yr iaith hon. Gelli di osod un yng ngosodiadau’r system.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Chwilio am iaith</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Mae’r dewislenni yn Saesneg; mae’r cardiau wedi’u cyfieithu.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Proffil newydd</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Allforio bwrdd (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Bwrdd wedi’i allforio</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Mewnforio bwrdd (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Bwrdd wedi’i fewnforio fel proffil newydd</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Iawn</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Tapia symbolau – maen nhw’n cael eu dweud a’u casglu ar y brig.
2. Tapia far y frawddeg i ddweud y frawddeg gyfan.
3. Modd golygu (eicon clo, PIN 7096): newid botymau, ychwanegu lluniau, rheoli proffiliau.
4. Mae popeth yn gweithio all-lein – mae cysoni â’r cwmwl yn ddewisol.

Mae Kalvo AAC am ddim am byth.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Amdani!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Croeso i Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Agor ffolder</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Tudalen nesaf</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Tudalen flaenorol</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Datrysa hwn: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>I oedolion</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Dim ymadroddion eto. Ychwanega rai rwyt ti’n eu defnyddio’n aml – mae un tap yn eu dweud.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Fy ymadroddion</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Yn diogelu’r modd golygu rhag newidiadau damweiniol</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Enw’r proffil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Proffiliau</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Tynnu symbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Cadw</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Chwilio symbolau</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Gosodiadau</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Hyd y cyffyrddiad</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ciwiau clywedol</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (peidio â dysgu o fy ngeiriau)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Iaith</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Traw</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Cyflymder sganio</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Sganio â switsys</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Mae’r rhesi’n cael eu hamlygu un ar ôl y llall. Bylchwr = nesaf, Enter = dewis. Mae switsys allanol yn gweithio fel y bysellau hyn.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Dangos labeli o dan symbolau</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Dweud pob gair ar unwaith</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Cyflymder siarad</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Llais</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Cod rhannu</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Dangos eto</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Dweud y frawddeg</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Wedi cysoni</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-bost</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Methodd y cysoni</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Cyfrinair</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Llwytho copïau i lawr</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Llwytho’r proffil hwn i fyny</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Wedi mewngofnodi fel {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Mewngofnodi</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Allgofnodi</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Creu cyfrif</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cysoni â’r cwmwl (dewisol)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Beth wyt ti eisiau ei ychwanegu?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN anghywir</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Dileu proffil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Dileu’r proffil ‘{name}’ gyda’i fwrdd a’i ymadroddion? Bydd copi ohono’n cael ei gadw.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Fel proffil newydd</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Mae’r ffeil yn cynnwys ‘{name}’, sydd yma’n barod. Wyt ti eisiau ei fewnforio fel proffil newydd, neu ei roi yn lle’r un sydd yma? Bydd copi o’r un sydd yma’n cael ei gadw yn gyntaf.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Mae’r proffil hwn yma’n barod</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Disodli</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Does dim modd dileu’r proffil olaf.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Proffil wedi’i ddileu</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Ailenwi proffil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Adfer</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Rhoi’r copi o {time} yn lle ‘{name}’? Bydd y cyflwr presennol yn cael ei gadw fel copi yn gyntaf, felly mae modd dadwneud hyn.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Copi wedi’i adfer</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Methodd yr adfer</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Botymau: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Copïau</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Dim copïau eto. Mae un yn cael ei gadw yn fuan ar ôl pob newid.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Dileu’r botwm ‘{name}’? Mae Dadwneud yn dod ag ef yn ôl.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Dileu’r dudalen ‘{name}’ a phopeth arni hefyd</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Methu cadw’r newid. Mae’r bwrdd fel yr oedd.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Dadwneud</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Ailwneud</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Does dim cell wag ar y dudalen hon. Ni ludwyd dim.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Symud i dudalen…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Newid y PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN cyfredol</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN newydd</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN newydd eto</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Mae gan y PIN newydd 4 i 8 digid.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Nid yw’r ddau PIN newydd yr un fath.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Mae’r PIN wedi newid.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Gormod o PINau anghywir. Rhowch gynnig arall ymhen {seconds} e.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Bydd y modd golygu’n dod i ben ymhen {seconds} e</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Aros yn y modd golygu</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Maint y grid</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rhesi</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Colofnau</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Yn agor y dudalen</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Tudalen newydd</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Enw’r dudalen</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Gwrando</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Ni all ffolder agor y dudalen y mae arni.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Nid yw’r dudalen honno’n bodoli mwyach.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Unwaith na fydd y botwm hwn yn agor y dudalen ‘{name}’, ni fydd dim arall yn arwain ati.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Rhywedd y siaradwr</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Heb ei osod</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Benywaidd</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Gwrywaidd</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Mewnforio ‘{name}’ fel proffil newydd?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Argraffu’r bwrdd</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Pob tudalen</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Y dudalen a ddangosir</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papur</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Celloedd fel ar y sgrin</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Pob tudalen ar un ddalen</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, dalen {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Cadwyd y bwrdd fel PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Methu argraffu’r bwrdd</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Adroddiad defnydd</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 diwrnod</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 diwrnod</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Y cyfan</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Geiriau a ddefnyddir amlaf</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Geiriau y dydd</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>O’r dudalen gartref: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Geiriau’r bwrdd na ddefnyddiwyd erioed</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Allforio CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Clirio’r log</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Clirio log defnydd y proffil hwn? Does dim modd dadwneud hyn.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Cliriwyd y log defnydd</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Mae’r modd cudd ymlaen: nid yw geiriau’n cael eu cofnodi.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Dim geiriau yn y cyfnod hwn.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Negeseuon diweddar</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Cadw fel ymadrodd</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Wedi'i gadw yn eich ymadroddion</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Golygu'r ymadrodd</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Symud i fyny</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Symud i lawr</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Yn ôl</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Trefn sganio</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Rhesi, yna eitemau</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Un eitem ar y tro</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Saib ar ôl dewis</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Dechrau sganio ar y pwysiad cyntaf ar y switsh</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Dewis drwy oedi’r pwyntydd</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>I ffwrdd</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Amlygu hawdd ei weld</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Mae’r iaith hon yn cael ei theipio gyda bysellfwrdd y cyfrifiadur a’i ddull mewnbynnu.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Bwlch</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Nôl-ddileu</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Gweinydd cwmwl…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Cyfeiriad y prosiect</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Allwedd gyhoeddus</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Does dim gweinydd cwmwl wedi’i osod.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Rhaid i’r cyfeiriad ddechrau gyda https:// (http:// ar gyfer y cyfrifiadur hwn yn unig).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Dydy’r gweinydd ddim yn ateb.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Nid gweinydd cwmwl ar gyfer Kalvo yw hwn, neu mae’r allwedd yn anghywir.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Agor gyda chod…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Mae gan god rhannu 8 llythyren a digid.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Does gan unrhyw gopi mo’r cod hwn.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Cod rhannu newydd</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Dileu’r copi “{name}” o’r cwmwl? Bydd ei god rhannu’n stopio gweithio.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Y cyfan</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Categori</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Trefn y bysellau llythrennau</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Yn nhrefn yr wyddor</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Y rhai a ddefnyddir fwyaf yn gyntaf</translation>
    </message>
</context>
</TS>
