<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ht">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Aksesibilite</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Ajoute</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Ajoute fraz</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kat</translation>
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
        <translation>Rele atansyon</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Eskize m!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Echanj tablo (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Koulè</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etikèt</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Tèks pou di</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anile</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Chwazi senbòl</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Efase fraz la</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Deskripsyon</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Dosye</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Enpòtan</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Bagay</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Moun</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Pozisyon</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Kesyon</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sosyal</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Aksyon</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Kreye</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Efase</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Efase dènye mo a</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokimantasyon</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis pou tout tan</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>sipòte kounye a</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Modifye bouton</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mòd modifikasyon</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Antre PIN nan</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Soti nan mòd modifikasyon</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Pwofil la ekspòte</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ekspòte pwofil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Nan galri a</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Montre an gwo</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Akèy</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Kache bouton</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Bouton ki kache yo kenbe plas yo, anyen pa deplase.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Pwofil la enpòte</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Enpòtasyon an echwe</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Enpòte pwofil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Ekri mesaj ou…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klavye</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Aparèy sa a pa gen vwa pou lang sa a. Ou ka enstale youn nan paramèt sistèm nan.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Chèche yon lang</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Meni yo parèt an anglè; kat yo tradui.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nouvo pwofil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ekspòte tablo (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tablo a ekspòte</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Enpòte tablo (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tablo a enpòte kòm nouvo pwofil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Dakò</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Touche senbòl yo – yo di yo epi yo rasanble anlè.
2. Touche ba fraz la pou li di tout fraz la.
3. Mòd modifikasyon (ikòn kadna, PIN 7096): chanje bouton, ajoute foto, jere pwofil.
4. Tout bagay mache san entènèt – senkwonizasyon nan nwaj la opsyonèl.

Kalvo AAC gratis pou tout tan.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Ann pale!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Byenveni nan Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Louvri dosye</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Paj swivan</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Paj anvan</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Tanpri kalkile: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Pou granmoun</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Poko gen fraz. Ajoute fraz ou itilize souvan — yon sèl kout dwèt ap di yo.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Fraz mwen yo</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Pwoteje mòd modifikasyon an kont chanjman pa aksidan</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Non pwofil</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Pwofil</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Retire senbòl</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Anrejistre</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Chèche senbòl</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramèt</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Tan pou kenbe dwèt la</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Siyal son</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Enkonito (pa aprann nan mo m yo)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Lang</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Wotè vwa</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Vitès eskanè</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Eskanè ak switch</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Ranje yo klere youn apre lòt. Espace = pwochen, Entrée = chwazi. Switch deyò yo aji tankou touch sa yo.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Montre etikèt anba senbòl yo</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Di chak mo touswit</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Vitès pale</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Vwa</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kòd pou pataje</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Montre ankò</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Di fraz la</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Senkwonizasyon fini</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Imèl</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Senkwonizasyon echwe</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Modpas</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Telechaje kopi yo</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Televèse pwofil sa a</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Konekte kòm {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Konekte</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Dekonekte</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Kreye kont</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Senkwonizasyon nwaj (opsyonèl)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Kisa ou vle ajoute?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN pa bon</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Efase pwofil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Efase pwofil “{name}” la ansanm ak tablo li ak fraz li yo? Y ap kenbe yon kopi li.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Kòm nouvo pwofil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Fichye a gen “{name}”, ki deja la a. Èske ou vle enpòte l kòm nouvo pwofil, oswa ranplase sa ki la a avè l? Y ap sove yon kopi sa ki la a anvan.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Pwofil sa a deja la</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Ranplase</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Ou pa ka efase dènye pwofil la.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Pwofil la efase</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Chanje non pwofil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Retabli</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Ranplase “{name}” ak kopi ki te fèt {time}? Y ap sove eta kounye a kòm kopi anvan, konsa ou ka anile sa.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopi a retabli</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Retablisman an echwe</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Bouton: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Kopi</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Poko gen kopi. Yon kopi fèt yon ti tan apre chak chanjman.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Efase bouton “{name}”? Defè a ka fè l tounen.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Efase paj “{name}” la ak tout sa ki sou li tou</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Chanjman an pa t ka anrejistre. Tablo a rete jan l te ye a.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Defè</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Refè</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Pa gen okenn kaz vid sou paj sa a. Anyen pa t kole.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Deplase sou paj…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Chanje PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN aktyèl</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Nouvo PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Nouvo PIN ankò</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Nouvo PIN lan gen 4 a 8 chif.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>De nouvo PIN yo pa menm.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN lan chanje.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Twòp PIN ki pa bon. Eseye ankò nan {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Mòd modifikasyon an fini nan {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Rete nan mòd modifikasyon</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Gwosè griy lan</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Ranje</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Kolòn</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Paj li louvri</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nouvo paj</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Non paj la</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Koute</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Yon dosye pa ka louvri paj kote li ye a.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Paj sa a pa egziste ankò.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Depi bouton sa a pa louvri paj “{name}” la ankò, pa gen anyen ankò ki mennen la.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Sèks moun k ap pale a</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Pa defini</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Fanm</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Gason</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Enpòte “{name}” kòm nouvo pwofil?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Enprime tablo a</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Tout paj yo</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Paj k ap parèt la</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papye</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Kaz tankou sou ekran an</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Chak paj sou yon fèy</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, fèy {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tablo a anrejistre an PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Nou pa t kapab enprime tablo a</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Rapò itilizasyon</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 jou</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 jou</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Mo ki plis itilize</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Mo pa jou</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Soti nan paj akèy la: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Mo sou tablo a ki pa janm itilize</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Ekspòte CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Efase jounal la</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Efase jounal itilizasyon pwofil sa a? Ou pa ka anile sa.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Jounal itilizasyon an efase</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Mòd enkoyito limen: mo yo pa anrejistre.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Pa gen mo nan peryòd sa a.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Dènye mesaj yo</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Sove kòm fraz</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Sove nan fraz ou yo</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Modifye fraz la</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Monte</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Desann</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Retounen</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Lòd eskanaj la</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Ranje anvan, apre eleman yo</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Yon eleman alafwa</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Poz apre yon seleksyon</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Kòmanse eskanaj la nan premye peze switch la</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Chwazi lè w kenbe konsèy la an plas</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Etenn</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Limyè ki byen vizib</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Lang sa a tape ak klavye òdinatè a ak metòd antre li.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Espas</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Efase dèyè</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Sèvè nwaj…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adrès pwojè a</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Kle piblik</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Pa gen okenn sèvè nwaj ki konfigire.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adrès la dwe kòmanse ak https:// (http:// sèlman pou òdinatè sa a).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Sèvè a pa reponn.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Sa a se pa yon sèvè nwaj pou Kalvo, oswa kle a pa bon.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Louvri ak yon kòd…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Yon kòd pou pataje gen 8 lèt ak chif.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Pa gen okenn kopi ki gen kòd sa a.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Nouvo kòd pou pataje</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Efase kopi “{name}” nan nwaj la? Kòd pou pataje li a p ap mache ankò.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Lòd touch lèt yo</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Nan lòd alfabè</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Sa yo itilize plis yo an premye</translation>
    </message>
</context>
</TS>
