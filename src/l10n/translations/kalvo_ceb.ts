<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ceb">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibility</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Idugang</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Idugang ug tudling-pulong</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Pangayo og atensyon</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Excuse lang!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Pagbaylo sa board (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Tekstong isulti</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanselahon</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pili og simbolo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hawani ang tudling-pulong</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Paghulagway</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Importante</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Butang</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Tawo</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posisyon</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pangutana</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosyal</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Lihok</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Paghimo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Papasa</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Papasa ang ulahing pulong</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentasyon</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Libre sa kanunay</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>suportahi karon</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Usba ang button</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Edit mode</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Isulod ang PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Gawas sa edit mode</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Na-export ang profile</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>I-export ang profile</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Gikan sa gallery</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Ipakita nga dako</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Itago ang button</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Ang mga gitagong button magpabilin sa ilang dapit, busa walay mobalhin.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Na-import ang profile</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Napakyas ang import</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>I-import ang profile</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>I-type ang imong mensahe…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Walay tingog kini nga device para niini nga pinulongan. Mahimo nimo kining i-install sa mga setting sa sistema.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Pangitaa ang pinulongan</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Ang mga menu naa sa English; ang mga card nahubad na.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Bag-ong profile</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>I-export ang board (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Na-export ang board</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>I-import ang board (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Na-import ang board isip bag-ong profile</translation>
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
        <translation>1. Pindota ang mga simbolo – isulti kini ug tigumon sa ibabaw.
2. Pindota ang bar sa tudling-pulong aron isulti ang tibuok tudling-pulong.
3. Edit mode (icon sa kandado, PIN 7096): usba ang mga button, idugang ang mga litrato, dumalaha ang mga profile.
4. Ang tanan molihok bisan offline – opsyonal ang cloud sync.

Libre ang Kalvo AAC sa kanunay.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Mag-istorya na ta!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Maayong pag-abot sa Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ablihi ang folder</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Sunod nga panid</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Miaging panid</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Palihug sulbara: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Para sa mga hamtong</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Wala pay tudling-pulong. Idugang ang mga tudling-pulong nga kanunay nimong gamiton — usa ka pindot, isulti na.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Akong mga tudling-pulong</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Nanalipod sa edit mode gikan sa wala tuyoang kausaban</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Ngalan sa profile</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Mga profile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Tangtanga ang simbolo</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Pangitaa ang simbolo</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Mga setting</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Gidugayon sa pagpindot</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Mga timaan nga tingog</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (ayaw pagkat-on sa akong mga pulong)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Pinulongan</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tono sa tingog</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kapaspas sa pag-scan</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Switch scanning</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Usa-usa nga ma-highlight ang mga laray. Space = sunod, Enter = pili. Ang mga external switch molihok sama niini nga mga key.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Ipakita ang label ubos sa simbolo</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Isulti dayon ang matag pulong</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kapaspas sa pagsulti</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Tingog</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Code sa pagpaambit</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ipakita pag-usab</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Isulti ang tudling-pulong</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Nahuman ang sync</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Napakyas ang sync</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>I-download ang mga backup</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>I-upload kini nga profile</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Naka-sign in isip {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Mag-sign in</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Mag-sign out</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Paghimo og account</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cloud sync (opsyonal)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Unsa ang gusto nimong idugang?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Sayop nga PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Papasa ang profile</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Papasahon ang profile nga “{name}” uban ang board ug mga tudling-pulong niini? Magpabilin ang usa ka backup niini.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Isip bag-ong profile</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Ang file adunay “{name}”, nga ania na dinhi. I-import ba kini isip bag-ong profile, o ilisan niini ang naa na? Ang naa na i-save una isip backup.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Ania na dinhi kini nga profile</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Ilisan</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Dili mapapas ang ulahing profile.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Napapas ang profile</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Usba ang ngalan sa profile</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Ibalik</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ilisan ang “{name}” sa backup gikan sa {time}? Ang kasamtangang kahimtang i-save una isip backup, busa mahimo pa kining bawion.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Naibalik ang backup</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Napakyas ang pagbalik</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Mga button: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Mga backup</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Wala pay backup. Usa ang himoon dili madugay human sa matag kausaban.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Papason ang button nga “{name}”? Ibalik kini sa Undo.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Papasa usab ang panid nga “{name}” ug ang tanan niini</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Dili ma-save ang kausaban. Sama gihapon ang board.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>I-undo</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>I-redo</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Walay bakanteng kahon niining panid. Walay na-paste.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Ibalhin sa panid…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Usba ang PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Kasamtangang PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Bag-ong PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Bag-ong PIN pag-usab</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Ang bag-ong PIN adunay 4 hangtod 8 ka numero.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Ang duha ka bag-ong PIN dili managsama.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Nausab na ang PIN.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Daghan kaayong sayop nga PIN. Sulayi pag-usab human sa {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Matapos ang edit mode sa {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Magpabilin sa edit mode</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Gidak-on sa grid</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Mga laray</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Mga kolum</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Abrihan ang panid</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Bag-ong panid</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Ngalan sa panid</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Paminaw</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Ang folder dili makaabli sa panid nga iyang nahimutangan.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Wala na kana nga panid.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Kung dili na abrihan niini nga buton ang panid nga “{name}”, wala nay laing moadto didto.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Kasarian sa nagsulti</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Wala gitakda</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Babaye</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Lalaki</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>I-import ang “{name}” isip bag-ong profile?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>I-print ang board</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Tanang panid</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Gipakitang panid</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Mga kahon sama sa screen</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Matag panid sa usa ka palid</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, palid {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Na-save ang board isip PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Dili ma-print ang board</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Taho sa paggamit</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ka adlaw</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ka adlaw</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Tanan</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Mga pulong kanunay gigamit</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Mga pulong matag adlaw</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Gikan sa home page: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Mga pulong sa board nga wala pa magamit</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>I-export ang CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Limpyohi ang log</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Limpyohan ang log sa paggamit niini nga profile? Dili na kini mabawi.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Nalimpyohan na ang log sa paggamit</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Naka-on ang incognito: dili irekord ang mga pulong.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Walay pulong niini nga panahon.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Bag-ong mga mensahe</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>I-save isip tudling-pulong</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Na-save sa imong mga tudling-pulong</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Usba ang tudling-pulong</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Ibalhin pataas</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Ibalhin paubos</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Balik</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Han-ay sa pag-scan</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Mga laray una, dayon mga butang</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Usa ka butang matag higayon</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Hunong human sa pagpili</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Sugdi ang pag-scan sa unang pagpislit sa switch</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Pagpili pinaagi sa pagpahunong sa pointer</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Sirado</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Klarong highlight</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Kini nga pinulongan gi-type gamit ang keyboard sa kompyuter ug ang input method niini.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Espasyo</translation>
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
        <translation>Server sa cloud…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adres sa proyekto</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Publikong yawe</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Walay server sa cloud nga na-set up.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Ang adres kinahanglang magsugod sa https:// (http:// para lang niining kompyuter).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Wala motubag ang server.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Dili kini server sa cloud para sa Kalvo, o sayop ang yawe.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Ablihi gamit ang code…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Ang code sa pagpaambit adunay 8 ka letra ug numero.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Walay backup nga adunay kini nga code.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Bag-ong code sa pagpaambit</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Papason ang backup nga “{name}” gikan sa cloud? Dili na molihok ang code sa pagpaambit niini.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Tanan</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategorya</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Han-ay sa mga yawe sa letra</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Sumala sa alpabeto</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Ang kanunay gamiton una</translation>
    </message>
</context>
</TS>
