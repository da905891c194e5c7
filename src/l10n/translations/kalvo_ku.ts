<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ku">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Gihîştinbarî</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Lê zêde bike</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Hevok lê zêde bike</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Peldank</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Balê bikişîne</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Bibore!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Danûstandina panoyan (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Reng</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etîket</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Nivîsa ku tê gotin</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Betal bike</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Sembolê hilbijêre</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Hevokê paqij bike</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Danasîn</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Peldank</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Girîng</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Tişt</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Mirov</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Cih</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pirs</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Civakî</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Kirin</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Çêke</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Jê bibe</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Peyva dawî jê bibe</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Rêber</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Her û her belaş</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>niha piştgirî bike</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Bişkokê biguherîne</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Moda guherandinê</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN-ê binivîse</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ji moda guherandinê derkeve</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profîl hate derxistin</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profîlê derxîne</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Ji galeriyê</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mezin nîşan bide</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Serrûpel</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Bişkokê veşêre</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Bişkokên veşartî cihê xwe diparêzin, tiştek naleqe.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profîl hate anîn</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Anîn bi ser neket</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profîlê bîne</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Peyama xwe binivîse…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ji bo vî zimanî di vê amûrê de deng tune. Tu dikarî di mîhengên pergalê de yekî saz bikî.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Li ziman bigere</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menû bi Îngilîzî xuya dibin; kart hatine wergerandin.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profîlê nû</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Panoyê derxîne (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Pano hate derxistin</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Panoyê bîne (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Pano wek profîlê nû hate anîn</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Baş e</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Li sembolan bitikîne – ew tên gotin û li jor kom dibin.
2. Ji bo ku tevahiya hevokê were gotin, li darika hevokê bitikîne.
3. Moda guherandinê (wêneyê kilîdê, PIN 7096): bişkokan biguherîne, wêne lê zêde bike, profîlan birêve bibe.
4. Her tişt bê înternet dixebite – hevdemkirina ewrê bijarte ye.

Kalvo AAC her û her belaş e.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Were em biaxivin!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Bi xêr hatî Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Peldankê veke</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Rûpela pêş</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Rûpela berê</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Ji kerema xwe çareser bike: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Ji bo mezinan</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Hîn hevok tune ne. Hevokên ku tu pir bi kar tînî lê zêde bike — bi tikandinekê tên gotin.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Hevokên min</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Moda guherandinê ji guhertinên bêhemdî diparêze</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Navê profîlê</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profîl</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Sembolê rake</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Tomar bike</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Li sembolan bigere</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Mîheng</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Dema pêlêkirinê</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Nîşaneyên dengî</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Nepenî (ji peyvên min fêr nebe)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ziman</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tona deng</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Leza skankirinê</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skankirin bi bişkoka derve</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rêz yek li dû yekê ronî dibin. Valahî = pêş, Enter = hilbijêre. Bişkokên derve wek van bişkokan dixebitin.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Etîketan di bin sembolan de nîşan bide</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Her peyvê yekser bêje</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Leza axaftinê</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Deng</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koda parvekirinê</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Dîsa nîşan bide</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Hevokê bêje</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Hevdemkirin qediya</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-name</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Hevdemkirin bi ser neket</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Şîfre</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Kopiyan daxîne</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Vê profîlê bar bike</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Tu wek {email} ketî hundir</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Têkeve</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Derkeve</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Hesab çêke</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Hevdemkirina ewrê (bijarte)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Tu dixwazî çi lê zêde bikî?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN şaş e</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Profîlê jê bibe</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Profîlê “{name}” tevî pano û hevokan jê bibî? Kopiyek jê tê hilanîn.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Wek profîlê nû</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Pel “{name}” dihewîne, ku jixwe li vir heye. Tu dixwazî wê wek profîlê nû bînî, an profîlê heyî pê biguherînî? Berê kopiyek ji profîlê heyî tê hilanîn.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Ev profîl jixwe li vir heye</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Biguherîne</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Profîlê dawî nayê jêbirin.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profîl hate jêbirin</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Navê profîlê biguherîne</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Vegerîne</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>“{name}” bi kopiya {time} biguherînî? Berê rewşa niha wek kopî tê hilanîn, lewma ev dikare were betalkirin.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopî hate vegerandin</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Vegerandin bi ser neket</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Bişkok: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Kopî</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Hîn kopî tune ne. Piştî her guherînê di demeke kurt de yek tê çêkirin.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Bişkoka “{name}” jê bibe? Vegerandin wê vedigerîne.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Rûpela “{name}” û her tiştê li ser wê jî jê bibe</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Guhertin nehat tomarkirin. Pano wek berê ye.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Vegerîne</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Dîsa bike</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Li ser vê rûpelê şaneyeke vala tune. Tiştek nehat pêvekirin.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Bibe rûpelê…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN biguherîne</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN-a heyî</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN-a nû</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Dîsa PIN-a nû</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN-a nû ji 4 heta 8 hejmaran e.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Her du PIN-ên nû ne wek hev in.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN hat guhertin.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Gelek PIN-ên şaş. Piştî {seconds} ç dîsa biceribîne.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Moda guherandinê di {seconds} ç de diqede</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Di moda guherandinê de bimîne</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Mezinahiya torê</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rêz</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Stûn</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Rûpela ku vedike</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Rûpela nû</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Navê rûpelê</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Guhdarî bike</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Peldank nikare rûpela ku li ser e veke.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Ew rûpel êdî tune ye.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Gava ev bişkok êdî rûpela “{name}” venake, tiştekî din nagihîje wir.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Zayenda axêver</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Nehatiye diyarkirin</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Mê</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Nêr</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>“{name}” wek profîlê nû were anîn?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Tabloyê çap bike</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Hemû rûpel</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Rûpela tê nîşandan</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Kaxez</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Xane wek li ser ekranê</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Her rûpel li ser pelekî</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, pel {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tablo wek PDF hate tomarkirin</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tablo nehat çapkirin</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Rapora bikaranînê</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 roj</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 roj</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Hemû</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Peyvên herî zêde tên bikaranîn</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Peyv di rojê de</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Ji rûpela sereke: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Peyvên tabloyê yên qet nehatine bikaranîn</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV derxe</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Tomarê paqij bike</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Tomara bikaranînê ya vê profîlê paqij bibe? Ev nayê vegerandin.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Tomara bikaranînê hate paqijkirin</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Moda veşartî vekirî ye: peyv nayên tomarkirin.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Di vê demê de tu peyv tune ne.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Peyamên dawî</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Wek hevok tomar bike</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Di hevokên te de hat tomarkirin</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Hevokê biguherîne</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Bibe jor</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Bibe jêr</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Paşve</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Rêza şopandinê</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Pêşî rêz, paşê hêman</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Yek hêman her carê</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Rawestan piştî hilbijartinê</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Şopandinê bi pêlkirina yekem a guhêrbarê dest pê bike</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Hilbijartin bi rawestandina nîşanderê</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Girtî</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Ronîkirina pir xuya</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Ev ziman bi klavyeya komputerê û rêbaza wê ya têketinê tê nivîsîn.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Valahî</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Paşve jê bibe</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Servera ewrê…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Navnîşana projeyê</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Mifteya giştî</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Tu servera ewrê nehatiye sazkirin.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Divê navnîşan bi https:// dest pê bike (http:// tenê ji bo vê komputerê).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Server bersiv nade.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ev ne servera ewrê ya Kalvo ye, an jî mifte şaş e.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Bi kodê veke…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Koda parvekirinê 8 tîp û hejmar e.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Tu kopî vê kodê nîne.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Koda parvekirinê ya nû</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Kopiya “{name}” ji ewrê were jêbirin? Koda wê ya parvekirinê êdî naxebite.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Hemû</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategorî</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Rêza bişkojkên tîpan</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Li gorî alfabeyê</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Yên herî zêde tên bikaranîn pêşî</translation>
    </message>
</context>
</TS>
