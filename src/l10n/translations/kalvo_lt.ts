<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Prieinamumas</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Pridėti frazę</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kortelė</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Atkreipti dėmesį</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Atsiprašau!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Lentų mainai (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Spalva</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Užrašas</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Ištariamas tekstas</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Pasirinkti simbolį</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Išvalyti sakinį</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Apibūdinimas</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Svarbu</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Daiktas</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Žmonės</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Vieta</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Klausimas</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Bendravimas</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Veiksmas</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Sukurti</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Ištrinti paskutinį žodį</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Visada nemokama</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>paremk dabar</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Redaguoti mygtuką</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Redagavimo režimas</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Įvesk PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Išeiti iš redagavimo režimo</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profilis eksportuotas</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksportuoti profilį</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Iš galerijos</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Rodyti dideliu šriftu</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Pradžia</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Slėpti mygtuką</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Paslėpti mygtukai išlaiko savo vietą, todėl niekas nepasislenka.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profilis importuotas</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importuoti nepavyko</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importuoti profilį</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Rašyk žinutę…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klaviatūra</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Šiame įrenginyje nėra balso šiai kalbai. Jį gali įdiegti sistemos nustatymuose.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Ieškoti kalbos</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Meniu rodomi anglų kalba, kortelės išverstos.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Naujas profilis</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksportuoti lentą (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Lenta eksportuota</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importuoti lentą (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Lenta importuota kaip naujas profilis</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Liesk simbolius – jie ištariami ir surenkami viršuje.
2. Paliesk sakinio juostą, kad būtų ištartas visas sakinys.
3. Redagavimo režimas (spynos piktograma, PIN 7096): keisk mygtukus, pridėk nuotraukų, tvarkyk profilius.
4. Viskas veikia be interneto – sinchronizavimas su debesiu neprivalomas.

Kalvo AAC visada bus nemokama.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Pasikalbėkime!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Sveiki atvykę į Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Atidaryti aplanką</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Kitas puslapis</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Ankstesnis puslapis</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Apskaičiuok: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Suaugusiesiems</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Frazių dar nėra. Pridėk dažnai naudojamus sakinius – vienas palietimas juos ištars.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mano frazės</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Apsaugo redagavimo režimą nuo atsitiktinių pakeitimų</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilio pavadinimas</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiliai</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Pašalinti simbolį</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Ieškoti simbolių</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nustatymai</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Palietimo trukmė</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Garso užuominos</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (nesimokyti iš mano žodžių)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Balso aukštis</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skenavimo greitis</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skenavimas jungikliais</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Eilutės paryškinamos viena po kitos. Tarpas = toliau, Enter = pasirinkti. Išoriniai jungikliai veikia kaip šie klavišai.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Rodyti užrašus po simboliais</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Iš karto ištarti kiekvieną žodį</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Kalbėjimo greitis</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Balsas</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Bendrinimo kodas</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Vėl rodyti</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Ištarti sakinį</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinchronizuota</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>El. paštas</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinchronizuoti nepavyko</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Atsisiųsti kopijas</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Įkelti šį profilį</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Prisijungta kaip {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Prisijungti</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Atsijungti</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Sukurti paskyrą</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinchronizavimas debesyje (neprivaloma)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ką nori pridėti?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Neteisingas PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Ištrinti profilį</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Ištrinti profilį „{name}“ kartu su jo lenta ir frazėmis? Jo kopija išsaugoma.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Kaip naują profilį</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Faile esantis profilis „{name}“ čia jau yra. Nori jį importuoti kaip naują profilį ar juo pakeisti esamą? Pirmiausia išsaugoma esamo profilio kopija.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Šis profilis čia jau yra</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Pakeisti</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Paskutinio profilio ištrinti negalima.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profilis ištrintas</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Pervadinti profilį</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Pakeisti „{name}“ kopija, padaryta {time}? Pirmiausia išsaugoma dabartinės būsenos kopija, todėl tai galima atšaukti.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopija atkurta</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Atkurti nepavyko</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Mygtukai: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Kopijos</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Kopijų dar nėra. Kopija padaroma netrukus po kiekvieno pakeitimo.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Ištrinti mygtuką „{name}“? Anuliavimas jį sugrąžins.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Ištrinti ir puslapį „{name}“ su viskuo, kas jame yra</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Pakeitimo išsaugoti nepavyko. Lenta liko tokia pati.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Anuliuoti</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Pakartoti</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Šiame puslapyje nėra laisvo langelio. Nieko neįklijuota.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Perkelti į puslapį…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Keisti PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Dabartinis PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Naujas PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Naujas PIN dar kartą</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Naujas PIN turi nuo 4 iki 8 skaitmenų.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Abu nauji PIN nesutampa.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN pakeistas.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Per daug neteisingų PIN. Bandykite dar kartą po {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Redagavimo režimas baigsis po {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Likti redagavimo režime</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Tinklelio dydis</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Eilutės</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Stulpeliai</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Atidaro puslapį</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Naujas puslapis</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Puslapio pavadinimas</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Klausyti</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Aplankas negali atidaryti puslapio, kuriame yra.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>To puslapio nebėra.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Kai šis mygtukas nebeatidarys puslapio „{name}“, ten niekas kitas nebeves.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Kalbėtojo lytis</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Nenustatyta</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Moteriška</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Vyriška</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Importuoti „{name}“ kaip naują profilį?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Spausdinti lentą</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Visi puslapiai</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Rodomas puslapis</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Popierius</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Langeliai kaip ekrane</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Kiekvienas puslapis viename lape</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, lapas {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Lenta išsaugota kaip PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Nepavyko išspausdinti lentos</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Naudojimo ataskaita</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dienos</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dienų</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Viskas</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Dažniausiai naudojami žodžiai</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Žodžiai per dieną</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Iš pradžios puslapio: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Niekada nenaudoti lentos žodžiai</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Eksportuoti CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Išvalyti žurnalą</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Išvalyti šio profilio naudojimo žurnalą? To nebus galima atšaukti.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Naudojimo žurnalas išvalytas</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Inkognito režimas įjungtas: žodžiai neįrašomi.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Šiuo laikotarpiu žodžių nėra.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Naujausi pranešimai</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Išsaugoti kaip frazę</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Išsaugota jūsų frazėse</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Redaguoti frazę</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Perkelti aukštyn</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Perkelti žemyn</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Atgal</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Skenavimo tvarka</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Pirma eilutės, tada elementai</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Po vieną elementą</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pauzė po pasirinkimo</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Pradėti skenavimą pirmu jungiklio paspaudimu</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Pasirinkimas sulaikant žymeklį</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Išjungta</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Gerai matomas paryškinimas</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Šia kalba rašoma kompiuterio klaviatūra ir jos įvesties metodu.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Tarpas</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Trinti atgal</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Didžioji raidė</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Debesies serveris…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Projekto adresas</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Viešasis raktas</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nėra nustatyto debesies serverio.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adresas turi prasidėti https:// (http:// tik šiam kompiuteriui).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Serveris neatsako.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Tai ne Kalvo debesies serveris arba raktas neteisingas.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Atidaryti pagal kodą…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Bendrinimo kodą sudaro 8 raidės ir skaitmenys.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Jokia kopija neturi šio kodo.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Naujas bendrinimo kodas</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Ištrinti kopiją „{name}“ iš debesies? Jos bendrinimo kodas nebeveiks.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Visos</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Raidžių klavišų tvarka</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Abėcėlės tvarka</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Dažniausios pirmiau</translation>
    </message>
</context>
</TS>
