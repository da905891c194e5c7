<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accessibility</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Idagdag</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Magdagdag ng parirala</translation>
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
        <translation>Tumawag ng pansin</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Mawalang-galang na po!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Palitan ng board (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Kulay</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Label</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Tekstong sasabihin</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pumili ng simbolo</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Burahin ang pangungusap</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Paglalarawan</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Mahalaga</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Bagay</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Tao</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Posisyon</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Tanong</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Pakikisama</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Kilos</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Gumawa</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Burahin ang huling salita</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentasyon</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Libre habambuhay</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>sumuporta ngayon</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>I-edit ang button</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Edit mode</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Ilagay ang PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Lumabas sa edit mode</translation>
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
        <translation>Mula sa gallery</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Ipakita nang malaki</translation>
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
        <translation>Nananatili sa puwesto ang mga nakatagong button kaya walang gumagalaw.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Na-import ang profile</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Hindi na-import</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>I-import ang profile</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>I-type ang mensahe mo…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Walang boses para sa wikang ito ang device na ito. Puwede kang mag-install nito sa mga setting ng system.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Maghanap ng wika</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Nasa Ingles ang mga menu; naisalin na ang mga card.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Bagong profile</translation>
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
        <translation>Na-import ang board bilang bagong profile</translation>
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
        <translation>1. I-tap ang mga simbolo – binibigkas ang mga ito at iniipon sa itaas.
2. I-tap ang bar ng pangungusap para bigkasin ang buong pangungusap.
3. Edit mode (icon ng kandado, PIN 7096): baguhin ang mga button, magdagdag ng larawan, ayusin ang mga profile.
4. Gumagana ang lahat kahit offline – opsyonal ang cloud sync.

Libre ang Kalvo AAC habambuhay.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Mag-usap na tayo!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Maligayang pagdating sa Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Buksan ang folder</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Susunod na pahina</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Nakaraang pahina</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Sagutin: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Para sa matatanda</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Wala pang parirala. Idagdag ang mga pangungusap na madalas mong gamitin — isang tap lang, sasabihin na.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mga parirala ko</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Pinoprotektahan ang edit mode laban sa di-sinasadyang pagbabago</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Pangalan ng profile</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Mga profile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Alisin ang simbolo</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Maghanap ng simbolo</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Mga Setting</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Tagal ng pagpindot</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Mga tunog na pahiwatig</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (huwag matuto sa mga salita ko)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tono ng boses</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Bilis ng pag-scan</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Switch scanning</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Isa-isang nagha-highlight ang mga hanay. Space = susunod, Enter = piliin. Gumagana ang mga external switch na parang mga key na ito.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Ipakita ang label sa ilalim ng simbolo</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Bigkasin agad ang bawat salita</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Bilis ng pagsasalita</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Boses</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Share code</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ipakita ulit</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Bigkasin ang pangungusap</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Tapos na ang sync</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Hindi nag-sync</translation>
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
        <translation>I-upload ang profile na ito</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Naka-sign in bilang {email}</translation>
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
        <translation>Gumawa ng account</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Cloud sync (opsyonal)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ano ang gusto mong idagdag?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Maling PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Burahin ang profile</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Burahin ang profile na “{name}” kasama ang board at mga parirala nito? May itatabing backup nito.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Bilang bagong profile</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Nasa file ang “{name}”, na narito na. I-import ba ito bilang bagong profile, o ipalit ito sa kasalukuyan? Ise-save muna bilang backup ang kasalukuyan.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Narito na ang profile na ito</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Palitan</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Hindi puwedeng burahin ang huling profile.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Nabura ang profile</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Palitan ang pangalan ng profile</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Ibalik</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Palitan ang “{name}” ng backup mula {time}? Ise-save muna bilang backup ang kasalukuyang estado, kaya puwede itong bawiin.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Naibalik ang backup</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Hindi naibalik</translation>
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
        <translation>Wala pang backup. May ginagawang isa ilang sandali pagkatapos ng bawat pagbabago.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Burahin ang button na “{name}”? Maibabalik ito ng I-undo.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Burahin din ang pahinang “{name}” at lahat ng nasa loob nito</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Hindi ma-save ang pagbabago. Walang nabago sa board.</translation>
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
        <translation>Walang bakanteng cell sa pahinang ito. Walang na-paste.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Ilipat sa pahina…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Palitan ang PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Kasalukuyang PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Bagong PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Ulitin ang bagong PIN</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Ang bagong PIN ay may 4 hanggang 8 numero.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Hindi magkapareho ang dalawang bagong PIN.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Napalitan na ang PIN.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Napakaraming maling PIN. Subukang muli pagkalipas ng {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Matatapos ang edit mode sa {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Manatili sa edit mode</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Laki ng grid</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Mga hilera</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Mga hanay</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Binubuksan ang pahina</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Bagong pahina</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Pangalan ng pahina</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Pakinggan</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Hindi mabubuksan ng folder ang pahinang kinaroroonan nito.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Wala na ang pahinang iyon.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Kapag hindi na binubuksan ng button na ito ang pahinang “{name}”, wala nang ibang papunta roon.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Kasarian ng nagsasalita</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Hindi nakatakda</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Babae</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Lalaki</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>I-import ang “{name}” bilang bagong profile?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>I-print ang board</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Lahat ng pahina</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Ipinapakitang pahina</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Mga kahon gaya ng nasa screen</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Bawat pahina sa isang sheet</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, sheet {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Na-save ang board bilang PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Hindi ma-print ang board</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Ulat ng paggamit</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 araw</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 araw</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Lahat</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Mga salitang pinakamadalas gamitin</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Mga salita bawat araw</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Mula sa home page: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Mga salita sa board na hindi pa nagagamit</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>I-export ang CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>I-clear ang log</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>I-clear ang log ng paggamit ng profile na ito? Hindi na ito maibabalik.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Na-clear ang log ng paggamit</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Naka-on ang incognito: hindi itinatala ang mga salita.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Walang salita sa panahong ito.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Mga kamakailang mensahe</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>I-save bilang parirala</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Na-save sa iyong mga parirala</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>I-edit ang parirala</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Ilipat pataas</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Ilipat pababa</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Bumalik</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Pagkakasunod ng pag-scan</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Mga hanay muna, saka mga item</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Isa-isang item</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pahinga pagkatapos pumili</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Simulan ang pag-scan sa unang pindot ng switch</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Pagpili sa pagpapatigil ng pointer</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Naka-off</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Malinaw na highlight</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Ang wikang ito ay tina-type gamit ang keyboard ng computer at ang input method nito.</translation>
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
        <translation>Cloud server…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Address ng proyekto</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Pampublikong key</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Walang naka-set up na cloud server.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Dapat magsimula ang address sa https:// (http:// para lang sa computer na ito).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Hindi sumasagot ang server.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Hindi ito cloud server para sa Kalvo, o mali ang key.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Buksan gamit ang code…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Ang share code ay may 8 titik at numero.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Walang backup na may ganitong code.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Bagong share code</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Burahin ang backup na “{name}” mula sa cloud? Hindi na gagana ang share code nito.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Lahat</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategorya</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Pagkakasunod-sunod ng mga key ng titik</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Ayon sa alpabeto</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Pinakamadalas gamitin muna</translation>
    </message>
</context>
</TS>
