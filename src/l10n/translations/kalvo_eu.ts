<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Erabilerraztasuna</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Gehitu</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Gehitu esaldia</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Txartela</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Karpeta</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Arreta eskatu</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Barkatu!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Taulen trukea (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Kolorea</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiketa</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Ahoz esateko testua</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Utzi</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Aukeratu ikurra</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Garbitu esaldia</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Deskribapena</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Karpeta</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Garrantzitsua</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Gauza</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Pertsonak</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Kokapena</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Galdera</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Soziala</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Ekintza</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Sortu</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ezabatu</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Ezabatu azken hitza</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentazioa</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Doan betiko</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>lagundu orain</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Editatu botoia</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Edizio modua</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Idatzi PINa</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Irten edizio modutik</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profila esportatu da</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Esportatu profila</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galeriatik</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Erakutsi handian</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Hasiera</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ezkutatu botoia</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Ezkutatutako botoiek beren lekua gordetzen dute, ezer mugi ez dadin.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profila inportatu da</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Ezin izan da inportatu</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Inportatu profila</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Idatzi zure mezua…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Teklatua</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Gailu honek ez du ahotsik hizkuntza honetarako. Sistemaren ezarpenetan instala dezakezu bat.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Bilatu hizkuntza</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menuak ingelesez agertzen dira; txartelak itzulita daude.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil berria</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Esportatu taula (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Taula esportatu da</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Inportatu taula (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Taula profil berri gisa inportatu da</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Ados</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Sakatu ikurrak: ahoz esaten dira eta goian biltzen dira.
2. Sakatu esaldi-barra esaldi osoa esateko.
3. Edizio modua (giltzarrapoaren ikonoa, PIN 7096): aldatu botoiak, gehitu argazkiak, kudeatu profilak.
4. Dena dabil konexiorik gabe; hodeiko sinkronizazioa aukerakoa da.

Kalvo AAC doakoa da betiko.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Hitz egin dezagun!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Ongi etorri Kalvo AAC-ra</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ireki karpeta</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Hurrengo orria</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Aurreko orria</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Ebatzi: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Helduentzat</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Oraindik ez dago esaldirik. Gehitu sarri erabiltzen dituzunak: ukitu batekin esaten dira.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Nire esaldiak</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Edizio modua nahi gabeko aldaketetatik babesten du</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilaren izena</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profilak</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Kendu ikurra</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Gorde</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Bilatu ikurrak</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ezarpenak</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Sakatze-denbora</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Entzunezko pistak</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ezkutuko modua (ez ikasi nire hitzetatik)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Hizkuntza</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonua</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Eskaneatze-abiadura</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Etengailu bidezko eskaneatzea</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Errenkadak bata bestearen atzetik nabarmentzen dira. Zuriune-tekla = hurrengoa, Intro = hautatu. Kanpoko etengailuek tekla horien lana egiten dute.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Erakutsi etiketak ikurren azpian</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Esan hitz bakoitza berehala</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Hizketa-abiadura</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ahotsa</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Partekatzeko kodea</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Erakutsi berriro</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Esan esaldia</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronizazioa osatu da</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Helbide elektronikoa</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ezin izan da sinkronizatu</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Pasahitza</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Deskargatu kopiak</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Igo profil hau</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Saioa hasita: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Hasi saioa</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Amaitu saioa</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Sortu kontua</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Hodeiko sinkronizazioa (aukerakoa)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Zer gehitu nahi duzu?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN okerra</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Ezabatu profila</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>«{name}» profila ezabatu nahi duzu, bere taula eta esaldiekin? Haren kopia bat gordeko da.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Profil berri gisa</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Fitxategiak «{name}» dauka, eta hemen dago jada. Profil berri gisa inportatu nahi duzu, edo lehendik dagoena harekin ordeztu? Lehendik dagoena kopia gisa gordetzen da lehenik.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Profil hau hemen dago jada</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Ordeztu</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Azken profila ezin da ezabatu.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profila ezabatu da</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Aldatu profilaren izena</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Leheneratu</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>«{name}» ordeztu nahi duzu {time} datan egindako kopiarekin? Uneko egoera kopia gisa gordetzen da lehenik; beraz, desegin egin daiteke.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopia leheneratu da</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Ezin izan da leheneratu</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Botoiak: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Kopiak</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Oraindik ez dago kopiarik. Aldaketa bakoitzaren ondoren laster egiten da bat.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>«{name}» botoia ezabatu? Desegin eginda itzultzen da.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Ezabatu «{name}» orria ere, barruko guztiarekin</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Ezin izan da aldaketa gorde. Taula lehen bezala dago.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Desegin</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Berregin</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Orri honek ez du gelaxka librerik. Ez da ezer itsatsi.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Eraman orrira…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Aldatu PINa</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Uneko PINa</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN berria</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN berria berriro</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN berriak 4 eta 8 digitu artean ditu.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Bi PIN berriak ez dira berdinak.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PINa aldatu da.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN oker gehiegi. Saiatu berriro {seconds} s barru.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Edizio modua {seconds} s barru amaituko da</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Jarraitu edizio moduan</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Saretaren tamaina</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Errenkadak</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Zutabeak</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Irekitzen duen orria</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Orri berria</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Orriaren izena</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Entzun</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Karpeta batek ezin du bera dagoen orria ireki.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Orri hori ez dago jada.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Botoi honek «{name}» orria irekitzen ez duenean, ezerk ez du hara eramango.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Hiztunaren generoa</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Ezarri gabe</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Femeninoa</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Maskulinoa</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>«{name}» profil berri gisa inportatu?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Inprimatu taula</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Orri guztiak</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Erakutsitako orria</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papera</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Gelaxkak pantailan bezala</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Orri bakoitza paper batean</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, {sheet}. orria</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Taula PDF gisa gorde da</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Ezin izan da taula inprimatu</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Erabilera-txostena</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 egun</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 egun</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Guztia</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Gehien erabilitako hitzak</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Hitzak eguneko</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Hasierako orritik: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Inoiz erabili ez diren taulako hitzak</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Esportatu CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Garbitu erregistroa</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Profil honen erabilera-erregistroa garbitu? Ezin da desegin.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Erabilera-erregistroa garbitu da</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Ezkutuko modua aktibo dago: hitzak ez dira erregistratzen.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Ez dago hitzik aldi honetan.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Azken mezuak</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Gorde esaldi gisa</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Zure esaldietan gorde da</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Editatu esaldia</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Eraman gora</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Eraman behera</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Atzera</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Eskaneatzeko ordena</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Lehenik errenkadak, gero elementuak</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Elementu bat aldi bakoitzean</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Etenaldia hautatu ondoren</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Hasi eskaneatzen etengailua lehen aldiz sakatzean</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Hautapena erakuslea geldi utzita</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Desaktibatuta</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Oso ikusgai dagoen nabarmentzea</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Hizkuntza hau ordenagailuaren teklatuarekin eta haren idazketa-metodoarekin idazten da.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Zuriunea</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Atzera-tekla</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Maiuskulak</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Hodeiko zerbitzaria…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Proiektuaren helbidea</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Gako publikoa</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Ez dago hodeiko zerbitzaririk konfiguratuta.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Helbideak https:// hitzaz hasi behar du (http:// ordenagailu honetarako soilik).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Zerbitzariak ez du erantzuten.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Hau ez da Kalvorako hodeiko zerbitzari bat, edo gakoa okerra da.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Ireki kodearekin…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Partekatzeko kodeak 8 letra eta zenbaki ditu.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ez dago kode hau duen kopiarik.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Partekatzeko kode berria</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>«{name}» kopia hodeitik ezabatu? Bere partekatzeko kodeak ez du gehiago funtzionatuko.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Guztiak</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Letra-teklen ordena</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabetikoa</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Erabilienak lehenik</translation>
    </message>
</context>
</TS>
