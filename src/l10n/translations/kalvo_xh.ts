<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xh">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Ukufikeleleka</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Yongeza</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Yongeza isivakalisi</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Ikhadi</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Ifolda</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Tsala ingqalelo</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Uxolo!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Ukutshintshiselana ngeebhodi (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Umbala</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Ilebhile</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Umbhalo othethwayo</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Rhoxisa</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Khetha uphawu</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Cima isivakalisi</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Inkcazelo</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ifolda</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Kubalulekile</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Into</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Abantu</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Indawo</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Umbuzo</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Ezentlalo</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Isenzo</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Yenza</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Cima</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Cima igama lokugqibela</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Imiyalelo</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Simahla ngonaphakade</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>xhasa ngoku</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Hlela iqhosha</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Imowudi yokuhlela</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Faka i-PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Phuma kwimowudi yokuhlela</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Iprofayile ithunyelwe ngaphandle</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Thumela iprofayile ngaphandle</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Kwigalari</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Bonisa ngobukhulu</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ekhaya</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Fihla iqhosha</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Amaqhosha afihliweyo agcina iindawo zawo, akukho nto ishukumayo.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Iprofayile ingenisiwe</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Ukungenisa akuphumelelanga</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Ngenisa iprofayile</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Bhala umyalezo wakho…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Ikhibhodi</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Esi sixhobo asinalo ilizwi lolu lwimi. Ungalifaka kwiisetingi zesistim.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Khangela ulwimi</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Iimenyu zivela ngesiNgesi; amakhadi aguqulelwe.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Iprofayile entsha</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Thumela ibhodi ngaphandle (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ibhodi ithunyelwe ngaphandle</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Ngenisa ibhodi (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ibhodi ingeniswe njengeprofayile entsha</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Kulungile</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Cofa iimpawu – ziyathethwa kwaye ziqokelelwe phezulu.
2. Cofa umgca wesivakalisi ukuze kuthethwe isivakalisi sonke.
3. Imowudi yokuhlela (umfanekiso wesitshixo, PIN 7096): tshintsha amaqhosha, yongeza iifoto, lawula iiprofayile.
4. Yonke into isebenza ngaphandle kwe-intanethi – ukuvumelanisa nelifu kukukhetha kwakho.

Kalvo AAC isimahla ngonaphakade.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Masithethe!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Wamkelekile kwi-Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Vula ifolda</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Iphepha elilandelayo</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Iphepha elidlulileyo</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Nceda usombulule: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Kwabadala</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Akukabikho zivakalisi. Yongeza izivakalisi ozisebenzisa rhoqo — ukucofa kanye kuyazithetha.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Izivakalisi zam</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Ikhusela imowudi yokuhlela kutshintsho olungalindelekanga</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Igama leprofayile</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Iiprofayile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Susa uphawu</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Gcina</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Khangela iimpawu</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Iisetingi</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Ixesha lokubamba ukuchukumisa</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Imiqondiso yesandi</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Imfihlo (ungafundi kumagama am)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ulwimi</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ukuphakama kwelizwi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Isantya sokuskena</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Ukuskena ngeswitshi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Imigca iqaqambiswa ngokulandelelana. Space = elandelayo, Enter = khetha. Iiswitshi zangaphandle zisebenza njengala maqhosha.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Bonisa iilebhile phantsi kweempawu</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Thetha igama ngalinye ngoko nangoko</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Isantya sokuthetha</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ilizwi</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Ikhowudi yokwabelana</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Bonisa kwakhona</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Thetha isivakalisi</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Ukuvumelanisa kugqityiwe</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>I-imeyile</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Ukuvumelanisa akuphumelelanga</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Igama lokugqithisa</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Khuphela iikopi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Layisha le profayile</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Ungene njenge-{email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Ngena</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Phuma</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Yenza iakhawunti</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Ukuvumelanisa nelifu (ukhetho)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ufuna ukongeza ntoni?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>I-PIN engachanekanga</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Cima iprofayile</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Ufuna ukucima iprofayile ethi “{name}” kunye nebhodi yayo nezivakalisi zayo? Ikopi yayo iyagcinwa.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Njengeprofayile entsha</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Ifayile iqulethe “{name}”, esele ikhona apha. Ufuna ukuyingenisa njengeprofayile entsha, okanye ukuyisebenzisa endaweni yekhoyo? Ekhoyo iqala igcinwe njengekopi.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Le profayile sele ikhona apha</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Faka endaweni</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Iprofayile yokugqibela ayinakucinywa.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Iprofayile icinyiwe</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Tshintsha igama leprofayile</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Buyisela</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ufuna ukutshintsha “{name}” ngekopi eyenziwe ngo-{time}? Imeko yangoku iqala igcinwe njengekopi, ngoko oku kunokurhoxiswa.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Ikopi ibuyiselwe</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Ukubuyisela akuphumelelanga</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Amaqhosha: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Iikopi</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Akukabikho kopi. Ikopi yenziwa kungekudala emva kotshintsho ngalunye.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Cima iqhosha “{name}”? Ukurhoxa kuya kulibuyisa.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Cima nephepha “{name}” nayo yonke into ekulo</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Utshintsho alukwazanga ukugcinwa. Ibhodi injengoko ibinjalo.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Buyisa</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Phinda wenze</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Akukho sikwere singenanto kweli phepha. Akukho nto incanyathiselweyo.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Hambisa kwiphepha…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Tshintsha i-PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>I-PIN yangoku</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>I-PIN entsha</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>I-PIN entsha kwakhona</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>I-PIN entsha ineenombolo ezi-4 ukuya kwezi-8.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Ii-PIN ezimbini ezintsha azifani.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>I-PIN itshintshiwe.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Zininzi kakhulu ii-PIN ezingachanekanga. Zama kwakhona emva kwemizuzwana eyi-{seconds}.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Imowudi yokuhlela iphela kwimizuzwana eyi-{seconds}</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Hlala kwimowudi yokuhlela</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Ubungakanani begridi</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Imiqolo</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Iikholamu</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Iphepha eliyivulayo</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Iphepha elitsha</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Igama lephepha</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Mamela</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Ifolda ayinakulivula iphepha ekulo.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Elo phepha alisekho.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Xa eli qhosha lingasalivuli iphepha “{name}”, akukho nto yimbi esa apho.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Isini somthethi</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Akusetwanga</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Obhinqileyo</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Oyindoda</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Ngenisa “{name}” njengeprofayile entsha?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Printa ibhodi</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Onke amaphepha</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Iphepha eliboniswayo</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Iphepha lokushicilela</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Iibhokisi njengakwiskrini</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Iphepha ngalinye kwiphepha elinye</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, iphepha {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Ibhodi igcinwe njenge-PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Ibhodi ayikwazanga ukuprintwa</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Ingxelo yokusetyenziswa</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>Iintsuku ezi-7</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>Iintsuku ezingama-30</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Konke</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Amagama asetyenziswa kakhulu</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Amagama ngosuku</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Ukusuka kwiphepha lasekhaya: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Amagama ebhodi angazange asetyenziswe</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Thumela i-CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Cima irekhodi</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Cima irekhodi yokusetyenziswa yale profayile? Oku akunakubuyiselwa.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Irekhodi yokusetyenziswa icinyiwe</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Imo efihlakeleyo ivuliwe: amagama akabhalwa.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Akukho magama kweli xesha.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Imiyalezo yakutshanje</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Gcina njengesivakalisi</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Igcinwe kwizivakalisi zakho</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Hlela isivakalisi</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Nyusela phezulu</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Hlisela ezantsi</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Emva</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Ulandelelwano lokuskena</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Imiqolo kuqala, emva koko izinto</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Into enye ngexesha</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Ikhefu emva kokukhetha</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Qala ukuskena xa kucinezelwa iswitshi okokuqala</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Ukukhetha ngokumisa isalathisi</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Icinyiwe</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Ukuqaqambisa okubonakala kakuhle</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Olu lwimi lubhalwa ngekhibhodi yekhompyutha nendlela yayo yokufaka.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Isithuba</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Cima umva</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Iseva yelifu…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Idilesi yeprojekthi</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Isitshixo sikawonke-wonke</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Akukho seva yelifu imisiweyo.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Idilesi kufuneka iqale nge-https:// (http:// kule khompyutha kuphela).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Iseva ayiphenduli.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Le ayisiyo seva yelifu yeKalvo, okanye isitshixo asichanekanga.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Vula ngekhowudi…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Ikhowudi yokwabelana ineeleta namanani ali-8.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Akukho kopi inale khowudi.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Ikhowudi entsha yokwabelana</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Cima ikopi “{name}” efini? Ikhowudi yayo yokwabelana ayisayi kuphinda isebenze.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Konke</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Udidi</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ulandelelwano lwamaqhosha oonobumba</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Ngokolandelelwano loonobumba</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Ezisetyenziswa kakhulu kuqala</translation>
    </message>
</context>
</TS>
