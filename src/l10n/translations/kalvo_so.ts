<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="so">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Helitaanka</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ku dar</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ku dar weedh</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaar</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Gal</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Soo jiid dareenka</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Iga raalli ahow!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Is-dhaafsiga looxa (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Midab</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Magac</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Qoraalka la odhanayo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Jooji</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Dooro astaan</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Tirtir jumladda</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Sifayn</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Gal</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Muhiim</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Shay</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Dad</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Goob</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Su'aal</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Bulsho</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Fal</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Samee</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Tirtir</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Tirtir ereyga ugu dambeeya</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Tilmaamo</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Weligeed bilaash</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>hadda taageer</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Wax ka beddel badhanka</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Habka wax-ka-beddelka</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Geli PIN-ka</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ka bax habka wax-ka-beddelka</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Borofaylka waa la dhoofiyey</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Dhoofi borofaylka</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Ka soo qaad sawirrada</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Muuji si weyn</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Hoyga</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Qari badhanka</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Badhamada la qariyey meeshooda way sii hayaan, waxba ma dhaqaaqaan.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Borofaylka waa la soo geliyey</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Soo gelintu way fashilantay</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Soo geli borofayl</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Qor fariintaada…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Kiiboodh</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Qalabkan ma laha cod luqaddan ah. Waxaad mid ku rakibi kartaa dejinta nidaamka.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Raadi luqad</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Liisasku waxay ku soo baxaan Ingiriisi; kaararka waa la turjumay.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Borofayl cusub</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Dhoofi looxa (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Looxa waa la dhoofiyey</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Soo geli loox (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Looxa waxaa loo soo geliyey borofayl cusub</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Hagaag</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Taabo astaamaha – waa la odhanayaa, korkana waa lagu ururinayaa.
2. Taabo xariiqda jumladda si jumladda oo dhan loo yidhaahdo.
3. Habka wax-ka-beddelka (sawirka qufulka, PIN 7096): beddel badhamada, ku dar sawirro, maamul borofaylada.
4. Wax walba internet la'aan ayay ku shaqeeyaan – isku-waafajinta daruuraha waa ikhtiyaari.

Kalvo AAC weligeed waa bilaash.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Aan wada hadalno!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Ku soo dhawoow Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Fur galka</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Bogga xiga</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Boggii hore</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Fadlan xalli: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Dadka waaweyn</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Weli weedho ma jiraan. Ku dar jumladaha aad inta badan isticmaasho — hal taabasho ayaa ku odhanaysa.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Weedhahayga</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Wuxuu habka wax-ka-beddelka ka ilaaliyaa isbeddel kama' ah</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Magaca borofaylka</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Borofaylada</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Ka saar astaanta</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydi</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Raadi astaamo</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Dejinta</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Muddada haynta taabashada</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Tilmaamo cod ah</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Qarsoodi (ha ka baran ereyadayda)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Luqadda</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Heerka codka</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Xawaaraha baaritaanka</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Baaritaan badhan dibadda ah</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Safafka midba mar ayaa la iftiiminayaa. Space = xiga, Enter = dooro. Badhamada dibadda waxay u shaqeeyaan sida furayaashan.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Muuji magacyada astaamaha hoostooda</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Isla markiiba dheh eray kasta</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Xawaaraha hadalka</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Codka</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Koodhka wadaagista</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Mar kale muuji</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Dheh jumladda</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Isku-waafajintu way dhammaatay</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Iimayl</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Isku-waafajintu way fashilantay</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Furaha sirta</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Soo deji nuqullada</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Kor u rar borofaylkan</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Waxaad u gashay sida {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Soo gal</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Ka bax</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Samee akoon</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Isku-waafajinta daruuraha (ikhtiyaari)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Maxaad rabtaa inaad ku darto?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN-ku waa khalad</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Tirtir borofaylka</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Ma tirtiraysaa borofaylka “{name}” iyo looxiisa iyo weedhihiisa? Nuqul isaga ah ayaa la hayn doonaa.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Borofayl cusub ahaan</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Faylku wuxuu ka kooban yahay “{name}”, oo horeba halkan u jooga. Ma waxaad rabtaa inaad u soo geliso borofayl cusub, mise inaad ku beddesho midka jira? Midka jira marka hore nuqul ahaan ayaa loo kaydinayaa.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Borofaylkan horeba halkan ayuu yaallaa</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Beddel</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Borofaylka ugu dambeeya lama tirtiri karo.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Borofaylka waa la tirtiray</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Magaca borofaylka beddel</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Soo celi</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ma rabtaa inaad “{name}” ku beddesho nuqulka la sameeyey {time}? Xaaladda hadda marka hore nuqul ahaan ayaa loo kaydinayaa, sidaa darteed tan waa la celin karaa.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Nuqulka waa la soo celiyey</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Soo celintu way fashilantay</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Badhamada: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Nuqullada</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Weli nuqullo ma jiraan. Mid ayaa la sameeyaa wax yar kadib isbeddel kasta.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Ma tirtaa badhanka “{name}”? Ka noqo ayaa soo celinaya.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Sidoo kale tirtir bogga “{name}” iyo wax kasta oo saaran</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Isbeddelka lama kaydin karin. Looxa waa sidii uu ahaa.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Ka noqo</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Samee mar kale</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Boggan ma laha god bannaan. Waxba lama dhejin.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>U rar bog…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Beddel PIN-ka</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN-ka hadda</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN cusub</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN cusub mar kale</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN-ka cusub wuxuu leeyahay 4 ilaa 8 lambar.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Labada PIN ee cusub isku mid ma aha.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN-ka waa la beddelay.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN khaldan oo aad u badan. Isku day mar kale {seconds} il.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Habka wax-ka-beddelka wuxuu dhammaanayaa {seconds} il</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Ku sii jir habka wax-ka-beddelka</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Cabbirka shabagga</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Safaf</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Tiirar</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Bogga uu furo</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Bog cusub</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Magaca bogga</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Dhageyso</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Gal ma furi karo bogga uu ku yaal.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Boggaas mar dambe ma jiro.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Marka badhankani uusan furin bogga “{name}”, wax kale halkaas ma geeyaan.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Jinsiga hadlaha</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Lama dejin</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Dheddig</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Lab</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Ma soo gelinaysaa “{name}” borofayl cusub ahaan?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Daabac looxa</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Dhammaan bogagga</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Bogga la muujiyay</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Warqad</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Sanduuqyada sida shaashadda</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Bog kasta hal xaashi</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, xaashi {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Looxa waxaa loo kaydiyay PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Looxa lama daabici karin</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Warbixinta isticmaalka</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 maalmood</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 maalmood</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Dhammaan</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Erayada ugu badan ee la isticmaalay</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Erayada maalintii</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Bogga hore: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Erayada looxa ee aan weligood la isticmaalin</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Dhoofi CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Tirtir diiwaanka</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Ma tirtirtaa diiwaanka isticmaalka ee astaantan? Lama celin karo.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Diiwaanka isticmaalka waa la tirtiray</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Qaabka qarsoodiga ah waa shidan yahay: erayada lama diiwaangeliyo.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Ma jiraan erayo muddadan.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Fariimihii ugu dambeeyay</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>U kaydi weedh ahaan</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Waxaa lagu kaydiyay weedhahaaga</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Wax ka beddel weedha</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Kor u qaad</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Hoos u dhig</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Dib u noqo</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Habsocodka baaritaanka</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Safafka marka hore, kadib walxaha</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Hal walax markiiba</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Hakad ka dib doorasho</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Bilow baaritaanka marka ugu horreysa ee furaha la riixo</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Dooro adigoo tilmaamaha joojinaya</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Dansan</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Iftiimin si cad u muuqata</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Luqaddan waxaa lagu qoraa kiiboodhka kombiyuutarka iyo habkiisa gelinta.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Meel bannaan</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Dib u tirtir</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Seerfarka daruuraha…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Cinwaanka mashruuca</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Furaha dadweynaha</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Ma jiro seerfar daruur oo la dejiyey.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Cinwaanku waa inuu ku bilaabmaa https:// (http:// kaliya kombiyuutarkan).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Seerfarku ma jawaabayo.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Kani maaha seerfar daruur oo Kalvo ah, ama furuhu waa khalad.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Ku fur koodh…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Koodhka wadaagistu wuxuu leeyahay 8 xaraf iyo lambar.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ma jiro nuqul leh koodhkan.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Koodh wadaagis cusub</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Ma ka tirtirtaa nuqulka “{name}” daruuraha? Koodhkiisa wadaagistu mar dambe ma shaqeyn doono.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Dhammaan</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Qayb</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Kala horreynta furayaasha xarfaha</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Sida alifbeetada</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Kuwa ugu badan ee la isticmaalo marka hore</translation>
    </message>
</context>
</TS>
