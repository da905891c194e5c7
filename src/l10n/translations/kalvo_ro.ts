<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Accesibilitate</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Adaugă</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Adaugă o frază</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Cartonaș</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Atrage atenția</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Scuzați-mă!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Schimb de planșe (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etichetă</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Text rostit</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Alege simbolul</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Golește fraza</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Lucru</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Persoane</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Poziție</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Întrebare</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Acțiune</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Creează</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Șterge ultimul cuvânt</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Documentație</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratuit pentru totdeauna</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>susține-ne acum</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Editează butonul</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Mod editare</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Introdu PIN-ul</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ieși din modul editare</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil exportat</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportă profilul</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Din galerie</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Afișează mare</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Acasă</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ascunde butonul</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Butoanele ascunse își păstrează locul, așa că nimic nu se mută.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil importat</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importul a eșuat</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importă un profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Scrie mesajul tău…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastatură</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Acest dispozitiv nu are o voce pentru această limbă. Poți instala una din setările sistemului.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Caută o limbă</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Meniurile apar în engleză; cartonașele sunt traduse.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil nou</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportă planșa (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Planșă exportată</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importă o planșă (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Planșă importată ca profil nou</translation>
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
        <translation>1. Atinge simbolurile – sunt rostite și adunate sus.
2. Atinge bara frazei ca să rostești toată fraza.
3. Mod editare (pictograma lacăt, PIN 7096): modifică butoane, adaugă fotografii, gestionează profiluri.
4. Totul funcționează offline – sincronizarea în cloud este opțională.

Kalvo AAC este gratuit pentru totdeauna.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Hai să vorbim!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Bun venit în Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Deschide dosarul</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Pagina următoare</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Pagina anterioară</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Rezolvă: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Pentru adulți</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Încă nu ai fraze. Adaugă frazele pe care le folosești des – o atingere le rostește.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Frazele mele</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Protejează modul editare de modificări accidentale</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Numele profilului</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiluri</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Elimină simbolul</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvează</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Caută simboluri</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Durata atingerii</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Indicii audio</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (nu învăța din cuvintele mele)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Înălțimea vocii</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Viteza de scanare</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Scanare cu comutatoare</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rândurile se evidențiază unul după altul. Spațiu = următorul, Enter = selectează. Comutatoarele externe funcționează ca aceste taste.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Afișează etichetele sub simboluri</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Rostește imediat fiecare cuvânt</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Viteza vorbirii</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Voce</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Cod de partajare</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Afișează din nou</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Rostește fraza</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sincronizare finalizată</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sincronizarea a eșuat</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Descarcă copiile</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Încarcă acest profil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Conectat ca {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Conectează-te</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Deconectează-te</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Creează un cont</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sincronizare în cloud (opțională)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Ce vrei să adaugi?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN greșit</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Șterge profilul</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Ștergi profilul „{name}” împreună cu planșa și frazele lui? Se păstrează o copie a lui.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Ca profil nou</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Fișierul conține „{name}”, care există deja aici. Vrei să-l imporți ca profil nou sau să înlocuiești cu el profilul existent? Mai întâi se salvează o copie a celui existent.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Acest profil există deja aici</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Înlocuiește</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Ultimul profil nu poate fi șters.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil șters</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Redenumește profilul</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Restaurează</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Înlocuiești „{name}” cu copia din {time}? Starea actuală se salvează mai întâi ca o copie, așa că poți anula.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Copie restaurată</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Restaurarea a eșuat</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Butoane: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Copii</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Încă nu există copii. Se face una la scurt timp după fiecare modificare.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Ștergi butonul „{name}”? Anularea îl aduce înapoi.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Șterge și pagina „{name}” cu tot ce are pe ea</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Modificarea nu a putut fi salvată. Tabla este cum era.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Anulează acțiunea</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Refă</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Pagina aceasta nu are nicio căsuță liberă. Nu s-a lipit nimic.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Mută pe pagina…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Schimbă PIN-ul</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN-ul actual</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN nou</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN nou din nou</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN-ul nou are între 4 și 8 cifre.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Cele două PIN-uri noi nu sunt la fel.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN-ul a fost schimbat.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Prea multe PIN-uri greșite. Încercați din nou peste {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Modul editare se încheie peste {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Rămâi în modul editare</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Dimensiunea grilei</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rânduri</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Coloane</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Deschide pagina</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Pagină nouă</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Numele paginii</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Ascultă</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Un dosar nu poate deschide pagina pe care se află.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Pagina aceea nu mai există.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Odată ce acest buton nu mai deschide pagina „{name}”, nimic altceva nu mai duce acolo.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Genul vorbitorului</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Nesetat</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Feminin</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Masculin</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Imporți „{name}” ca profil nou?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Tipărește tabla</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Toate paginile</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Pagina afișată</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Hârtie</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Căsuțe ca pe ecran</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Fiecare pagină pe o foaie</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, foaia {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tabla a fost salvată ca PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tabla nu a putut fi tipărită</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Raport de utilizare</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 zile</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 de zile</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Tot</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Cele mai folosite cuvinte</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Cuvinte pe zi</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>De pe pagina principală: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Cuvinte de pe tablă nefolosite niciodată</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Exportă CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Șterge jurnalul</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Ștergi jurnalul de utilizare al acestui profil? Acțiunea nu poate fi anulată.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Jurnalul de utilizare a fost șters</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Modul incognito este activ: cuvintele nu sunt înregistrate.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Niciun cuvânt în această perioadă.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Mesaje recente</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Salvează ca frază</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Salvată în frazele tale</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Editează fraza</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Mută în sus</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Mută în jos</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Ordinea scanării</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Întâi rânduri, apoi elemente</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Câte un element</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pauză după o selecție</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Pornește scanarea la prima apăsare a comutatorului</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Selecție prin menținerea cursorului</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Dezactivată</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Evidențiere foarte vizibilă</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Această limbă se scrie cu tastatura computerului și metoda ei de introducere.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Spațiu</translation>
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
        <translation>Server cloud…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adresa proiectului</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Cheie publică</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nu este configurat niciun server cloud.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adresa trebuie să înceapă cu https:// (http:// doar pentru acest computer).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Serverul nu răspunde.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Acesta nu este un server cloud pentru Kalvo sau cheia este greșită.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Deschide cu cod…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Un cod de partajare are 8 litere și cifre.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Nicio copie nu are acest cod.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Cod de partajare nou</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Ștergi copia „{name}” din cloud? Codul ei de partajare nu va mai funcționa.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ordinea tastelor cu litere</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabetic</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Cele mai folosite întâi</translation>
    </message>
</context>
</TS>
