<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="rw">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Ibyoroshya ikoreshwa</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ongeraho</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ongeraho interuro</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Ikarita</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Ububiko</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Saba kwitabwaho</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Mumbabarire!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Guhererekanya ibibaho (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Ibara</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Izina</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Inyandiko ivugwa</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Reka</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Hitamo ikimenyetso</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Siba interuro</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Ibisobanuro</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Ububiko</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Ingenzi</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Ikintu</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Abantu</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Ahantu</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Ikibazo</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Imibanire</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Igikorwa</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Kora</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Siba</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Siba ijambo rya nyuma</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Amabwiriza</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Ni ubuntu iteka</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>dushyigikire ubu</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Hindura buto</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Uburyo bwo guhindura</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Andika PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Sohoka mu buryo bwo guhindura</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Umwirondoro woherejwe hanze</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ohereza umwirondoro hanze</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Mu mafoto</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Erekana binini</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Ahabanza</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Hisha buto</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Buto zihishe zigumana imyanya yazo, nta kintu kimuka.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Umwirondoro winjijwe</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Kwinjiza byanze</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Injiza umwirondoro</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Andika ubutumwa bwawe…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Mwandikisho</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Iki gikoresho nta jwi gifite ry'uru rurimi. Ushobora gushyiramo rimwe mu igenamiterere rya sisitemu.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Shakisha ururimi</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyu ziri mu Cyongereza; amakarita yarahinduwe.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Umwirondoro mushya</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ohereza ikibaho hanze (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ikibaho cyoherejwe hanze</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Injiza ikibaho (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ikibaho cyinjijwe nk'umwirondoro mushya</translation>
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
        <translation>1. Kanda ku bimenyetso – biravugwa kandi bigakusanyirizwa hejuru.
2. Kanda ku murongo w'interuro kugira ngo interuro yose ivugwe.
3. Uburyo bwo guhindura (ishusho y'ingufuri, PIN 7096): hindura buto, ongeraho amafoto, genzura imyirondoro.
4. Byose bikora nta interineti – guhuza n'igicu ni ku bushake.

Kalvo AAC ni ubuntu iteka.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Reka tuvugane!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Murakaza neza kuri Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Fungura ububiko</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Ipaji ikurikira</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Ipaji ibanza</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Nyamuneka bara: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Ku bantu bakuru</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Nta nteruro zirahari. Ongeraho interuro ukoresha kenshi — gukanda rimwe birazivuga.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Interuro zanjye</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Irinda uburyo bwo guhindura impinduka zitateganyijwe</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Izina ry'umwirondoro</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Imyirondoro</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Kuraho ikimenyetso</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Bika</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Shakisha ibimenyetso</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Igenamiterere</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Igihe cyo gukomeza gukanda</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Amajwi ayobora</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Ibanga (ntiwige ku magambo yanjye)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Ururimi</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Ubutumburuke bw'ijwi</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Umuvuduko wo gusuzuma</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Gusuzuma ukoresheje buto yo hanze</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Imirongo igaragazwa umwe ku wundi. Space = ikurikira, Enter = hitamo. Buto zo hanze zikora nk'izi buto.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Erekana amazina munsi y'ibimenyetso</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Vuga buri jambo ako kanya</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Umuvuduko wo kuvuga</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Ijwi</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kode yo gusangiza</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ongera werekane</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Vuga interuro</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Guhuza byarangiye</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imeyili</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Guhuza byanze</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Ijambobanga</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Kuramo kopi</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Ohereza uyu mwirondoro</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Winjiye nka {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Injira</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Sohoka</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Fungura konti</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Guhuza n'igicu (ku bushake)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Urashaka kongeraho iki?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN si yo</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Siba umwirondoro</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Urashaka gusiba umwirondoro “{name}” hamwe n'ikibaho cyawo n'interuro zawo? Kopi yawo izabikwa.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Nk'umwirondoro mushya</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Iyi dosiye irimo “{name}”, usanzwe uri hano. Urashaka kuwinjiza nk'umwirondoro mushya, cyangwa kuwushyira mu mwanya w'uwari usanzwe uhari? Uwari usanzwe uhari uzabanza ubikwe nka kopi.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Uyu mwirondoro usanzwe uri hano</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Simbuza</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Umwirondoro wa nyuma ntushobora gusibwa.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Umwirondoro wasibwe</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Hindura izina ry'umwirondoro</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Garura</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Urashaka gushyira kopi yo ku wa {time} mu mwanya wa “{name}”? Uko bimeze ubu bizabanza kubikwa nka kopi, bityo ushobora kubisubiza inyuma.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopi yagaruwe</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Kugarura byanze</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Buto: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Kopi</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Nta kopi irahari. Kopi ikorwa nyuma gato ya buri mpinduka.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Gusiba buto “{name}”? Gusubiza inyuma biyigarura.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Siba kandi urupapuro “{name}” n'ibiriho byose</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Impinduka ntizashoboye kubikwa. Ikibaho kimeze uko cyari kiri.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Subiza inyuma</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Subiramo</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Nta kazu karimo ubusa kuri uru rupapuro. Nta cyometswe.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Imurira ku rupapuro…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Hindura PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN y'ubu</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN nshya</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN nshya nanone</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN nshya ifite imibare kuva kuri 4 kugeza kuri 8.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>PIN ebyiri nshya ntizisa.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN yahinduwe.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>PIN zitari zo zabaye nyinshi. Ongera ugerageze nyuma y'amasegonda {seconds}.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Uburyo bwo guhindura burarangira mu masegonda {seconds}</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Guma mu buryo bwo guhindura</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Ingano y'igishushanyo mbonera</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Imirongo</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Inkingi</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Urupapuro ifungura</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Urupapuro rushya</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Izina ry'urupapuro</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Umva</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Ububiko ntibushobora gufungura urupapuro buriho.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Urwo rupapuro ntirukiriho.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Iyo iyi buto itagifungura urupapuro “{name}”, nta kindi kikiganayo.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Igitsina cy'uvuga</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Ntibyashyizweho</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Gore</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Gabo</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Kwinjiza “{name}” nk'umwirondoro mushya?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Capa ikibaho</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Impapuro zose</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Urupapuro rugaragara</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Urupapuro</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Udusanduku nk'uko biri kuri ekarani</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Buri rupapuro ku rupapuro rumwe</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, urupapuro {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Ikibaho cyabitswe nka PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Ikibaho nticyashoboye gucapwa</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Raporo y'imikoreshereze</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>Iminsi 7</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>Iminsi 30</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Byose</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Amagambo akoreshwa cyane</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Amagambo ku munsi</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Bivuye ku rupapuro rw'ibanze: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Amagambo y'ikibaho atarigeze akoreshwa</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Ohereza CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Siba inyandiko</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Gusiba inyandiko y'imikoreshereze y'iyi porofayili? Ntibishobora gusubizwa inyuma.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Inyandiko y'imikoreshereze yasibwe</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Uburyo bwihishe buriho: amagambo ntabikwa.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Nta magambo muri iki gihe.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Ubutumwa buheruka</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Bika nk'interuro</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Byabitswe mu nteruro zawe</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Hindura interuro</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Zamura</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Manura</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Subira inyuma</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Uburyo bwo gusuzuma</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Imirongo mbere, hanyuma ibintu</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Ikintu kimwe icyarimwe</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Ikiruhuko nyuma yo guhitamo</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Tangira gusuzuma ku gukanda kwa mbere kwa suwichi</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Guhitamo uhagaritse akamenyetso</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Bifunze</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Ikimenyetso kigaragara cyane</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Uru rurimi rwandikishwa mwandikisho ya mudasobwa n'uburyo bwayo bwo kwinjiza.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Umwanya</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Siba inyuma</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Seriveri y'igicu…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Aderesi y'umushinga</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Urufunguzo rusange</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nta seriveri y'igicu yashyizweho.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Aderesi igomba gutangira na https:// (http:// kuri iyi mudasobwa gusa).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Seriveri ntisubiza.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Iyi si seriveri y'igicu ya Kalvo, cyangwa urufunguzo si rwo.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Fungura ukoresheje kode…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kode yo gusangiza igira inyuguti n'imibare 8.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Nta kopi ifite iyi kode.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Kode nshya yo gusangiza</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Gusiba kopi “{name}” mu gicu? Kode yayo yo gusangiza ntizongera gukora.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Byose</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Icyiciro</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Uko utubuto tw'inyuguti dukurikirana</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Hakurikijwe urutonde rw'inyuguti</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Izikoreshwa cyane mbere</translation>
    </message>
</context>
</TS>
