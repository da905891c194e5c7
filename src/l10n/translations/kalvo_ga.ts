<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Inrochtaineacht</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Cuir leis</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Cuir frása leis</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Cárta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Fillteán</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Tarraing aird</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Gabh mo leithscéal!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Malartú clár (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Dath</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Lipéad</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Téacs a labhrófar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Roghnaigh siombail</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Glan an abairt</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Cur síos</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Fillteán</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Tábhachtach</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Rud</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Daoine</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Suíomh</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Ceist</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Sóisialta</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Gníomh</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Cruthaigh</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Scrios an focal deireanach</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Doiciméadú</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Saor in aisce go deo</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>tacaigh linn anois</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Cuir an cnaipe in eagar</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mód eagarthóireachta</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Cuir isteach an PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Fág an mód eagarthóireachta</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Easpórtáladh an phróifíl</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Easpórtáil próifíl</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Ón ngailearaí</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Taispeáin i gcló mór</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Baile</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Folaigh an cnaipe</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Coinníonn cnaipí folaithe a n-áit, mar sin ní bhogann aon rud.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Iompórtáladh an phróifíl</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Theip ar an iompórtáil</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Iompórtáil próifíl</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Clóscríobh do theachtaireacht…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Méarchlár</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Níl guth ag an ngléas seo don teanga seo. Is féidir leat ceann a shuiteáil i socruithe an chórais.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Cuardaigh teanga</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Tá na roghchláir i mBéarla; tá na cártaí aistrithe.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Próifíl nua</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Easpórtáil clár (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Easpórtáladh an clár</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Iompórtáil clár (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Iompórtáladh an clár mar phróifíl nua</translation>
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
        <translation>1. Tapáil siombailí – labhraítear iad agus bailítear iad ag an mbarr.
2. Tapáil barra na habairte chun an abairt ar fad a rá.
3. Mód eagarthóireachta (deilbhín glais, PIN 7096): athraigh cnaipí, cuir grianghraif leis, bainistigh próifílí.
4. Oibríonn gach rud as líne – tá sioncronú leis an néal roghnach.

Tá Kalvo AAC saor in aisce go deo.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Bímis ag caint!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Fáilte go Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Oscail fillteán</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>An chéad leathanach eile</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>An leathanach roimhe seo</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Réitigh: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Do dhaoine fásta</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Níl aon frásaí fós. Cuir leis na frásaí a úsáideann tú go minic – déarfar iad le tapáil amháin.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mo fhrásaí</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Cosnaíonn sé an mód eagarthóireachta ar athruithe de thimpiste</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Ainm na próifíle</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Próifílí</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Bain an tsiombail</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Sábháil</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Cuardaigh siombailí</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Socruithe</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Fad an tadhaill</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Leideanna fuaime</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (ná foghlaim ó mo chuid focal)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Teanga</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tuinairde</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Luas scanta</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scanadh le lasca</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Aibhsítear na rónna ceann i ndiaidh a chéile. Spásbharra = ar aghaidh, Enter = roghnaigh. Oibríonn lasca seachtracha mar na heochracha seo.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Taispeáin lipéid faoi na siombailí</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Abair gach focal láithreach</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Luas cainte</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Guth</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Cód comhroinnte</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Taispeáin arís</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Abair an abairt</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sioncronú críochnaithe</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Ríomhphost</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Theip ar an sioncronú</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Pasfhocal</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Íoslódáil cóipeanna</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Uaslódáil an phróifíl seo</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Sínithe isteach mar {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Sínigh isteach</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Sínigh amach</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Cruthaigh cuntas</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sioncronú néil (roghnach)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Cad ba mhaith leat a chur leis?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN mícheart</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Scrios an phróifíl</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>An bhfuil tú ag iarraidh an phróifíl “{name}” a scriosadh mar aon lena clár agus a frásaí? Coinneofar cóip di.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Mar phróifíl nua</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Tá “{name}” sa chomhad, próifíl atá anseo cheana féin. Ar mhaith leat í a iompórtáil mar phróifíl nua, nó í a chur in ionad na próifíle atá ann? Sábhálfar cóip den phróifíl atá ann ar dtús.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Tá an phróifíl seo anseo cheana féin</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Ionadaigh</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Ní féidir an phróifíl dheireanach a scriosadh.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Scriosadh an phróifíl</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Athainmnigh an phróifíl</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Athchóirigh</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>An bhfuil tú ag iarraidh an chóip ó {time} a chur in ionad “{name}”? Sábhálfar an staid reatha mar chóip ar dtús, mar sin is féidir é seo a chealú.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Athchóiríodh an chóip</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Theip ar an athchóiriú</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Cnaipí: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Cóipeanna</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Níl aon chóipeanna fós. Déantar ceann go gairid tar éis gach athraithe.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>An scriosfar an cnaipe “{name}”? Tugann Cealaigh ar ais é.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Scrios an leathanach “{name}” agus gach a bhfuil air freisin</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Níorbh fhéidir an t-athrú a shábháil. Tá an clár mar a bhí.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Cealaigh</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Athdhéan</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Níl aon chill saor ar an leathanach seo. Níor greamaíodh aon rud.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Bog go leathanach…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Athraigh an PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN reatha</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN nua</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>An PIN nua arís</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Tá 4 go 8 ndigit sa PIN nua.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Níl an dá PIN nua mar a chéile.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>Athraíodh an PIN.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>An iomarca PIN mícheart. Bain triail eile as i gceann {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Críochnóidh an mód eagarthóireachta i gceann {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Fan sa mhód eagarthóireachta</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Méid na heangaí</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Sraitheanna</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Colúin</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Osclaíonn sé an leathanach</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Leathanach nua</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Ainm an leathanaigh</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Éist</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Ní féidir le fillteán an leathanach ar a bhfuil sé a oscailt.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Níl an leathanach sin ann níos mó.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Nuair nach n-osclóidh an cnaipe seo an leathanach “{name}” níos mó, ní thabharfaidh aon rud eile ann thú.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Inscne an chainteora</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Gan socrú</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Baininscneach</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Firinscneach</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>An iompórtálfar “{name}” mar phróifíl nua?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Priontáil an clár</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Gach leathanach</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>An leathanach atá ar taispeáint</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Páipéar</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Cealla mar atá ar an scáileán</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Gach leathanach ar bhileog amháin</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, bileog {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Sábháladh an clár mar PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Níorbh fhéidir an clár a phriontáil</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Tuairisc úsáide</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 lá</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 lá</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Gach rud</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Na focail is mó a úsáidtear</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Focail in aghaidh an lae</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Ón leathanach baile: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Focail an chláir nár úsáideadh riamh</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Easpórtáil CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Glan an loga</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>An loga úsáide den phróifíl seo a ghlanadh? Ní féidir é seo a chealú.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Glanadh an loga úsáide</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Tá an mód incognito ar siúl: ní thaifeadtar focail.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Níl aon fhocal sa tréimhse seo.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Teachtaireachtaí le déanaí</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Sábháil mar fhrása</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Sábháilte i do fhrásaí</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Cuir an frása in eagar</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Bog suas</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Bog síos</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Siar</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Ord an scanta</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Rónna ar dtús, ansin míreanna</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Mír amháin ag an am</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Sos tar éis roghnaithe</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Tosaigh an scanadh ar an gcéad bhrú ar an lasc</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Roghnú trí an pointeoir a choinneáil socair</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>As</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Aibhsiú an-soiléir</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Clóscríobhtar an teanga seo le méarchlár an ríomhaire agus a mhodh ionchurtha.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Spás</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Cúlspás</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Iomlaoid</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Freastalaí néil…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Seoladh an tionscadail</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Eochair phoiblí</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Níl aon fhreastalaí néil socraithe.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Caithfidh an seoladh tosú le https:// (http:// don ríomhaire seo amháin).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Níl an freastalaí ag freagairt.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ní freastalaí néil do Kalvo é seo, nó tá an eochair mícheart.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Oscail le cód…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Tá 8 litir agus digit i gcód comhroinnte.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Níl an cód seo ag aon chóip.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Cód comhroinnte nua</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>An cóip “{name}” a scriosadh ón néal? Stopfaidh a cód comhroinnte ag obair.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Gach ceann</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Catagóir</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ord na n-eochracha litreacha</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>In ord aibítre</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Na cinn is mó úsáid ar dtús</translation>
    </message>
</context>
</TS>
