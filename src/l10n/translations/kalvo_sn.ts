<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sn">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Kusvikika</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Wedzera</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Wedzera mutsara</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kadhi</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Foridha</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Kumbira kuteererwa</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Pamusoroi!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Kuchinjana mabhodhi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Ruvara</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Zita</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Mashoko anotaurwa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanzura</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Sarudza chiratidzo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Dzima mutsara</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Tsananguro</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Foridha</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Zvakakosha</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Chinhu</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Vanhu</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Nzvimbo</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Mubvunzo</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Hukama</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Chiito</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Gadzira</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Dzima</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Dzima izwi rekupedzisira</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Mirayiridzo</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Mahara nekusingaperi</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>tsigira izvozvi</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Gadzirisa bhatani</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Nzira yekugadzirisa</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Isa PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Buda munzira yekugadzirisa</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Purofaira yaendeswa kunze</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Endesa purofaira kunze</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Kubva mugalari</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Ratidza zvakakura</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Kumba</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Viga bhatani</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Mabhatani akavigwa anoramba ari panzvimbo dzawo, hapana chinofamba.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Purofaira yaunzwa</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Kuunza hakuna kubudirira</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Unza purofaira</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Nyora meseji yako…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Kiibhodhi</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Mudziyo uyu hauna izwi remutauro uyu. Unogona kuisa rimwe muzvirongwa zvesisitimu.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Tsvaga mutauro</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Mamenyu anoratidzwa neChirungu; makadhi akashandurwa.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Purofaira itsva</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Endesa bhodhi kunze (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Bhodhi raendeswa kunze</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Unza bhodhi (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Bhodhi raunzwa sepurofaira itsva</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Zvakanaka</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Dzvanya zviratidzo – zvinotaurwa uye zvounganidzwa kumusoro.
2. Dzvanya mutsetse wemutsara kuti mutsara wose utaurwe.
3. Nzira yekugadzirisa (mufananidzo wechikiya, PIN 7096): chinja mabhatani, wedzera mifananidzo, tonga mapurofaira.
4. Zvose zvinoshanda pasina indaneti – kuenderanisa negore hazvimanikidzwi.

Kalvo AAC ndeyemahara nekusingaperi.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ngatitaurei!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Mauya kuKalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Vhura foridha</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Peji rinotevera</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Peji rapfuura</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Ndapota, verenga: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Zvevakuru</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Hapasati pava nemitsara. Wedzera mitsara yaunoshandisa kazhinji — kudzvanya kamwe chete kunoitaura.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mitsara yangu</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Inodzivirira nzira yekugadzirisa pakuchinja kusingaitwi nemaune</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Zita repurofaira</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Mapurofaira</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Bvisa chiratidzo</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Chengeta</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Tsvaga zviratidzo</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Zvirongwa</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Nguva yekubata</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ruzha rwekuzivisa</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Zvakavanzika (usadzidza kubva pamashoko angu)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Mutauro</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Kukwirira kwezwi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Kukurumidza kwekuongorora</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Kuongorora nesvichi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Mitsetse inoratidzwa imwe mushure meimwe. Space = inotevera, Enter = sarudza. Masvichi ekunze anoshanda semabhatani aya.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Ratidza mazita pasi pezviratidzo</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Taura izwi rega rega ipapo ipapo</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kukurumidza kwekutaura</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Izwi</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kodhi yekugovana</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ratidza zvakare</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Taura mutsara</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Kuenderanisa kwapera</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Kuenderanisa hakuna kubudirira</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Pasiwedhi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Dhaunirodha makopi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Kwidza purofaira iyi</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Wapinda se{email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Pinda</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Buda</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Gadzira akaundi</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Kuenderanisa negore (kusarudza)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Unoda kuwedzera chii?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN isiriyo</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Dzima purofaira</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Dzima purofaira “{name}” pamwe nebhodhi rayo nemitsara yayo here? Kopi yayo ichachengetwa.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Sepurofaira itsva</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Faira iri rine “{name}”, iyo yatovepo pano. Unoda kuiunza sepurofaira itsva, kana kuti kuiisa panzvimbo yeiripo? Iyo iripo ichatanga kuchengetwa sekopi.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Purofaira iyi yatovepo pano</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Tsiva</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Purofaira yekupedzisira haigoni kudzimwa.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Purofaira yadzimwa</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Shandura zita repurofaira</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Dzorera</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Unoda kutsiva “{name}” nekopi yakaitwa musi wa {time} here? Mamiriro azvino achatanga kuchengetwa sekopi, saka unogona kuzvidzosa.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopi yadzorerwa</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Kudzorera hakuna kubudirira</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Mabhatani: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Makopi</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Hapasati pava nemakopi. Kopi inoitwa nguva pfupi mushure mekuchinja kwese.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Dzima bhatani “{name}”? Kudzosa kunoridzosa.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Dzimawo peji “{name}” nezvose zviri pairi</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Shanduko haina kuchengetwa. Bhodhi rakangofanana nepakare.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Dzosa</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Itazve</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Hapana nzvimbo isina chinhu papeji iyi. Hapana chakanamirwa.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Endesa kupeji…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Chinja PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN iripo</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN itsva</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN itsva zvakare</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN itsva ine manhamba 4 kusvika ku8.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>MaPIN maviri matsva haana kufanana.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN yachinjwa.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>MaPIN asiriwo awandisa. Edza zvakare mushure memasekonzi {seconds}.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Nzira yekugadzirisa inopera mumasekonzi {seconds}</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Ramba uri munzira yekugadzirisa</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Saizi yegridhi</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Mitsetse</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Makoramu</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Peji rainovhura</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Peji idzva</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Zita repeji</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Teerera</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Foridha haigone kuvhura peji iriri.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Peji iroro haichipo.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Kana bhatani iri risingachavhura peji “{name}”, hapana chimwe chinoenda ikoko.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Murume kana mukadzi anotaura</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Hazvina kusarudzwa</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Mukadzi</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Murume</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Unza “{name}” sepurofaira itsva?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Dhinda bhodhi</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Mapeji ese</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Peji riri kuratidzwa</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Pepa</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Mabhokisi sezviri pachidzitiro</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Peji rimwe nerimwe papepa rimwe</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, pepa {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Bhodhi rachengetwa sePDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Bhodhi harina kukwanisa kudhindwa</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Chirevo chekushandisa</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>Mazuva 7</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>Mazuva 30</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Zvese</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Mazwi anonyanya kushandiswa</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Mazwi pazuva</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Kubva papeji rekutanga: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Mazwi ebhodhi asina kumboshandiswa</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Tumira CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Bvisa rekodhi</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Bvisa rekodhi yekushandisa yeprofile iyi? Izvi hazvigoni kudzoserwa.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Rekodhi yekushandisa yabviswa</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Incognito yakabatidzwa: mazwi haanyorwe.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Hapana mazwi panguva iyi.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Mameseji achangobva kutumirwa</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Chengeta semutsara</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Yachengetwa mumitsara yako</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Gadzirisa mutsara</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Isa kumusoro</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Isa pasi</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Dzokera</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Kurongeka kwekuongorora</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Mitsara kutanga, wozoti zvinhu</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Chinhu chimwe panguva</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Kumbomira mushure mekusarudza</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Tanga kuongorora pakutanga kudzvanya switch</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Kusarudza nekumisa chinongedzo</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Yakadzimwa</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Kuratidza kunooneka zvakajeka</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Mutauro uyu unonyorwa nekhibhodi yekombiyuta nenzira yayo yekuisa.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Nzvimbo</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Dzima kumashure</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Sevha yegore…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Kero yepurojekiti</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Kiyi yeruzhinji</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Hapana sevha yegore yakagadzirirwa.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Kero inofanira kutanga ne https:// (http:// pakombiyuta iyi chete).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Sevha hairikupindura.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Iyi haisi sevha yegore yeKalvo, kana kuti kiyi haina kunaka.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Vhura nekodhi…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kodhi yekugovana ine mavara nenhamba 8.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Hapana kopi ine kodhi iyi.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Kodhi itsva yekugovana</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Dzima kopi “{name}” pagore? Kodhi yayo yekugovana haichazoshandi.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Zvese</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Mhando</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Kurongeka kwemakiyi emabhii</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Maererano nearufabheti</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Anonyanya kushandiswa pekutanga</translation>
    </message>
</context>
</TS>
