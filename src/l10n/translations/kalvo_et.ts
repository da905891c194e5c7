<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Juurdepääsetavus</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Lisa lause</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Kaust</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Palu tähelepanu</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Vabandage!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Tahvlite vahetus (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Värv</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Silt</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Etteloetav tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Tühista</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Vali sümbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Tühjenda lause</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Kirjeldus</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Kaust</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Tähtis</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Asi</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Inimesed</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Asukoht</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Küsimus</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Suhtlus</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Tegevus</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Loo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Kustuta viimane sõna</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentatsioon</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Igavesti tasuta</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>toeta kohe</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Muuda nuppu</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Muutmisrežiim</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Sisesta PIN-kood</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Välju muutmisrežiimist</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profiil eksporditud</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Ekspordi profiil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Galeriist</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Näita suurelt</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Avaleht</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Peida nupp</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Peidetud nupud jäävad oma kohale, nii et miski ei nihku.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profiil imporditud</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importimine ebaõnnestus</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Impordi profiil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Kirjuta oma sõnum…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klaviatuur</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Selles seadmes pole selle keele jaoks häält. Hääle saad paigaldada süsteemi seadetest.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Otsi keelt</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menüüd on inglise keeles; kaardid on tõlgitud.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Uus profiil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Ekspordi tahvel (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tahvel eksporditud</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Impordi tahvel (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tahvel imporditud uue profiilina</translation>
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
        <translation>1. Puuduta sümboleid – need loetakse ette ja kogutakse ülaossa.
2. Puuduta lauseriba, et kogu lause ette lugeda.
3. Muutmisrežiim (luku ikoon, PIN 7096): muuda nuppe, lisa fotosid, halda profiile.
4. Kõik töötab ka võrguühenduseta – pilvesünkroonimine on valikuline.

Kalvo AAC on igavesti tasuta.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Räägime!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Tere tulemast Kalvo AAC-sse</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Ava kaust</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Järgmine leht</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Eelmine leht</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Arvuta: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Täiskasvanutele</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Lauseid veel pole. Lisa laused, mida sageli kasutad – üks puudutus loeb need ette.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Minu laused</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Kaitseb muutmisrežiimi juhuslike muudatuste eest</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profiili nimi</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiilid</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Eemalda sümbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Otsi sümboleid</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Seaded</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Puudutuse kestus</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Helivihjed</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (ära õpi minu sõnadest)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Hääle kõrgus</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skannimise kiirus</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Lülitiga skannimine</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Read tõstetakse esile üksteise järel. Tühik = järgmine, Enter = vali. Välised lülitid toimivad nagu need klahvid.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Näita silte sümbolite all</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Loe iga sõna kohe ette</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kõne kiirus</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Hääl</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Jagamiskood</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Näita uuesti</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Loe lause ette</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sünkroonimine lõpetatud</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sünkroonimine ebaõnnestus</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Parool</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Laadi koopiad alla</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Laadi see profiil üles</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Sisse logitud: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Logi sisse</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Logi välja</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Loo konto</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Pilvesünkroonimine (valikuline)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Mida soovid lisada?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Vale PIN-kood</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Kustuta profiil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Kas kustutada profiil „{name}“ koos tahvli ja lausetega? Sellest jääb alles koopia.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Uue profiilina</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Failis on „{name}“, mis on siin juba olemas. Kas soovid selle importida uue profiilina või asendada sellega olemasoleva? Olemasolevast tehakse enne koopia.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>See profiil on siin juba olemas</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Asenda</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Viimast profiili ei saa kustutada.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profiil kustutatud</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Nimeta profiil ümber</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Kas asendada „{name}“ koopiaga ajast {time}? Praegusest olekust tehakse enne koopia, nii et selle saab tagasi võtta.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Koopia taastatud</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Taastamine ebaõnnestus</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Nupud: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Koopiad</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Koopiaid veel pole. Koopia tehakse veidi pärast iga muudatust.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Kas kustutada nupp „{name}“? Võta tagasi toob selle tagasi.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Kustuta ka leht „{name}“ koos kõigega, mis sellel on</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Muudatust ei õnnestunud salvestada. Tahvel on endine.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Võta tagasi</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Tee uuesti</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Sellel lehel pole vaba lahtrit. Midagi ei kleebitud.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Teisalda lehele…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Muuda PIN-koodi</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Praegune PIN-kood</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Uus PIN-kood</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Uus PIN-kood uuesti</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Uues PIN-koodis on 4–8 numbrit.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Kaks uut PIN-koodi ei ole samad.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN-kood on muudetud.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Liiga palju valesid PIN-koode. Proovige uuesti {seconds} s pärast.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Muutmisrežiim lõpeb {seconds} s pärast</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Jää muutmisrežiimi</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Ruudustiku suurus</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Read</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Veerud</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Avab lehe</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Uus leht</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Lehe nimi</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Kuula</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Kaust ei saa avada lehte, millel see asub.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Seda lehte enam pole.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Kui see nupp enam lehte „{name}“ ei ava, ei vii sinna miski muu.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Kõneleja sugu</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Määramata</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Naissugu</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Meessugu</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Kas importida „{name}“ uue profiilina?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Prindi tahvel</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Kõik lehed</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Kuvatud leht</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Paber</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Lahtrid nagu ekraanil</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Iga leht ühele lehele</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, leht {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tahvel salvestati PDF-ina</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tahvlit ei õnnestunud printida</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Kasutusaruanne</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 päeva</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 päeva</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Kõik</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Enim kasutatud sõnad</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Sõnu päevas</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Avalehelt: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Tahvli sõnad, mida pole kasutatud</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Ekspordi CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Tühjenda logi</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Kas tühjendada selle profiili kasutuslogi? Seda ei saa tagasi võtta.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Kasutuslogi tühjendatud</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Inkognito on sees: sõnu ei salvestata.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Selles perioodis pole sõnu.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Viimased sõnumid</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Salvesta lausena</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Salvestatud sinu lausetesse</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Muuda lauset</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Liiguta üles</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Liiguta alla</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Tagasi</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Skannimise järjekord</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Kõigepealt read, siis üksused</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Üks üksus korraga</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Paus pärast valikut</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Alusta skannimist lüliti esimesel vajutusel</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Valik kursori peatamisega</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Väljas</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Hästi nähtav esiletõst</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Seda keelt kirjutatakse arvuti klaviatuuri ja selle sisestusmeetodiga.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Tühik</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Tagasilüke</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Pilveserver…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Projekti aadress</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Avalik võti</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Pilveserverit pole seadistatud.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Aadress peab algama https:// (http:// ainult selle arvuti jaoks).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Server ei vasta.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>See pole Kalvo pilveserver või on võti vale.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Ava koodiga…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Jagamiskoodis on 8 tähte ja numbrit.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ühelgi koopial pole seda koodi.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Uus jagamiskood</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Kas kustutada koopia „{name}” pilvest? Selle jagamiskood lakkab töötamast.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Kõik</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategooria</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Tähtklahvide järjestus</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Tähestiku järgi</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Enim kasutatud eespool</translation>
    </message>
</context>
</TS>
