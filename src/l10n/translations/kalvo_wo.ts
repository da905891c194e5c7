<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="wo">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Yombalu jëfandikoo</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Yokk</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Yokk ab kàddu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Dosye</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Woo nit ñi</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Baal ma!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Weccoo tablo (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Melo</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Tur</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Bind bi ñuy wax</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Neenal</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Tànn ab màndarga</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Far kàddu gi</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Melokaan</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Dosye</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Am solo</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Lef</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Nit ñi</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Bérëb</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Laaj</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Dëkkando</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Jëf</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Sos</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Far</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Far baat bu mujj bi</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Gindikaay</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Amul pay ba fàww</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>jàppale léegi</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Soppi butoŋ bi</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Anam bu soppi</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Dugal PIN bi</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Génn anam bu soppi</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Génne nañu profil bi</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Génne profil bi</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Ci nataal yi</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Wone ko mu rëy</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Kër</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Nëbb butoŋ bi</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Butoŋ yu nëbbu yi dañuy des ci seen bérëb, dara du toxu.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Dugal nañu profil bi</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Dugal gi antuwul</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Dugal ab profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Bindal sa bataaxal…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klawiye</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Jumtukaay bii amul baat ngir làkk wii. Man nga ko sampal ci tànneefi sistem bi.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Seet ab làkk</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu yi ci angale lañuy feeñ; kart yi tekki nañu leen.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil bu bees</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Génne tablo bi (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Génne nañu tablo bi</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Dugal ab tablo (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Dugal nañu tablo bi niki profil bu bees</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Waaw</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Bësal màndarga yi – dañuy wax leen te dajale leen ci kaw.
2. Bësal barab kàddu gi ngir mu wax kàddu gi yépp.
3. Anam bu soppi (nataalu caabi, PIN 7096): soppi butoŋ yi, yokk nataal, saytu profil yi.
4. Lépp dafay dox te amul internet – yemale ci niir bi du lu war.

Kalvo AAC amul pay ba fàww.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Nañu waxtaan!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Dalal ak jàmm ci Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ubbi dosye bi</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Xët wi ci topp</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Xët wi jiitu</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Su la neexee, waññil: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Ngir mag ñi</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Amagul benn kàddu. Yokkal kàddu yi nga faral di jëfandikoo — benn bës rekk dina leen wax.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Samay kàddu</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Dafay aar anam bu soppi ci coppite yu ñu bëggul</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Turu profil bi</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profil yi</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Dindi màndarga bi</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Denc</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Seet màndarga</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Tànneef yi</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Diiru bës gi</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Tegtal yu ñuy dégg</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Nëbbu (bul jàng ci samay baat)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Làkk</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tono baat bi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Gaawaayu wër gi</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Wër ak butoŋ bu biti</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rëdd yi dañuy leer benn-benn. Espace = ci topp, Entrée = tànn. Butoŋ yu biti yi dañuy dox niki butoŋ yii.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Wone tur yi ci suufu màndarga yi</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Wax baat bu nekk ci saa si</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Gaawaayu wax</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Baat</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kood bu séddoo</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Wonewaat</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Wax kàddu gi</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Yemale gi jeex na</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imeel</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Yemale gi antuwul</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Baatu jàll</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Yebbi koppi yi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Yéegal profil bii</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Dugg nga ni {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Dugg</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Génn</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Sos ab kont</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Yemale ci niir bi (du lu war)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Lan nga bëgg yokk?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN bi baaxul</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Far profil bi</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Ndax nga bëgg far profil “{name}”, ak tablo bi ak kàddu yi mu am? Dinañu denc ab koppi bu ko.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Niki profil bu bees</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Fichier bi dafa am “{name}”, te am na fi ba noppi. Ndax nga bëgg ko dugal niki profil bu bees, walla mu wuutu bi fi nekk? Dinañu jëkk a denc koppi bu bi fi nekk.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Profil bii am na fi ba noppi</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Wuutal</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Manuñu far profil bu mujj bi.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Far nañu profil bi</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Soppi turu profil bi</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Delloo</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ndax nga bëgg wuutal “{name}” ak koppi bi ñu def {time}? Dinañu jëkk a denc fi mu tollu léegi niki koppi, kon man nga ko neenal.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Delloo nañu koppi bi</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Delloo gi antuwul</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Butoŋ yi: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Koppi yi</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Amagul benn koppi. Dinañu def benn koppi ci lu yàggul ginnaaw bépp soppi.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Far butoŋ “{name}”? Delloo dina ko delloo.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Far itam xët “{name}” ak lépp lu ci nekk</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Coppite gi manul a denc. Tablo bi noonu la nekk.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Delloo</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Defaat</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Amul bërëb bu wéy ci xët wii. Dara lañu taqul.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Yóbbu ci xët…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Soppi PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN bi fi nekk</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN bu bees</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN bu bees ba</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN bu bees bi am na 4 ba 8 lim.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Ñaari PIN yu bees yi menduñu benn.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN bi soppeeku na.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN yu baaxul yi bare na lool. Jéemaatal ci {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Anam bu soppi bi dina jeex ci {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Des ci anam bu soppi</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Daayu caax bi</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rëdd yu tëdd</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Rëdd yu taxaw</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Xët wi mu ubbi</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Xët wu bees</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Turu xët wi</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Déglu</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Dosye mënul ubbi xët wi mu nekk.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Xët woowu amatul.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Bu butoŋ bii ubbeetul xët “{name}”, dara du fa yóbbu.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Jigéen walla góor ci ki di wax</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Tànnuñu dara</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Jigéen</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Góor</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Dugal “{name}” niki profil bu bees?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Imprime tablo bi</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Xët yépp</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Xët bi ñu wone</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Kayit</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Néeg yi ni ci ekraan bi</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Benn xët ci benn kayit</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, kayit {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tablo bi denc nañu ko ni PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Manunu woon a imprime tablo bi</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Rapoor jëfandikoo</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 fan</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 fan</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Lépp</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Baat yi ñu gën a jëfandikoo</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Baat yu bés bu nekk</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Ci xët bu njëkk bi: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Baati tablo yi ñu masul a jëfandikoo</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Génne CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Far téere bi</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Ndax nga bëgg a far téereb jëfandikoo bu profil bii? Mënuñu ko delloo.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Téereb jëfandikoo bi far nañu ko</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Anam bu nëbbu bi dafa taal: baat yi duñu leen bind.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Amul benn baat ci jamono jii.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Bataaxal yu mujj yi</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Denc ko ni kàddu</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Denc nañu ko ci say kàddu</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Soppi kàddu gi</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Yéegal ko</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Wàccal ko</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Dellu</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Tolluwaayu seet</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Rëdd yi njëkk, ginnaaw ba lëf yi</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Benn lëf ci benn yoon</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Taxaw tuuti ginnaaw tànn</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Tàmbali seet bi ci bësu jëkk bu suwiis bi</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Tànn ci taxawal kurseer bi</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Fay</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Leeral bu gëna feeñ</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Làkk wii, dañu koy bind ak klawiyeu ordinaatër bi ak pexem duggalam.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Barab bu wéet</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Far ginnaaw</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Serwëru nuaas…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adrees bu projet bi</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Caabi bu ñépp</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Amul benn serwëru nuaas bu ñu defar.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adrees bi war na tàmbalee ak https:// (http:// ngir ordinaatër bii rekk).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Serwëru bi du tontu.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Lii du serwëru nuaas bu Kalvo, walla caabi bi baaxul.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Ubbi ak kood…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kood bu séddoo am na 8 araf ak siifar.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Amul benn koppi bu am kood bii.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Kood bu bees bu séddoo</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Far koppi “{name}” ci nuaas bi? Koodam bu séddoo du liggéey ba pare.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Yépp</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Xeet</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Toftalinu caabi yu araf yi</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Ci toftalinu alfabe bi</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Yi ñu gën a jëfandikoo jëkk</translation>
    </message>
</context>
</TS>
