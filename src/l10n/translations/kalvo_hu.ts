<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Kisegítő lehetőségek</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Mondat hozzáadása</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kártya</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Figyelemkérés</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Elnézést!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Táblák cseréje (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Felirat</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Kimondott szöveg</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Szimbólum választása</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Mondat törlése</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Tulajdonság</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Fontos</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Dolog</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Emberek</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Helyzet</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Kérdés</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Társas</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Cselekvés</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Létrehozás</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Utolsó szó törlése</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentáció</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Örökre ingyenes</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>támogasd most</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Gomb szerkesztése</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Szerkesztő mód</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN megadása</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Kilépés a szerkesztő módból</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil exportálva</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Profil exportálása</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>A galériából</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Mutasd nagyban</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Kezdőlap</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Gomb elrejtése</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>A rejtett gombok megtartják a helyüket, így semmi sem csúszik el.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil importálva</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Az importálás nem sikerült</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Profil importálása</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Írd be az üzeneted…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Billentyűzet</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ezen az eszközön nincs hang ehhez a nyelvhez. A rendszerbeállításokban telepíthetsz egyet.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Nyelv keresése</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>A menük angolul jelennek meg, a kártyák le vannak fordítva.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Új profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Tábla exportálása (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tábla exportálva</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Tábla importálása (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>A tábla új profilként importálva</translation>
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
        <translation>1. Koppints a szimbólumokra – elhangzanak, és felül összegyűlnek.
2. Koppints a mondatsávra, és elhangzik az egész mondat.
3. Szerkesztő mód (lakat ikon, PIN 7096): gombok módosítása, fotók hozzáadása, profilok kezelése.
4. Minden offline is működik – a felhős szinkronizálás nem kötelező.

A Kalvo AAC örökre ingyenes.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Beszélgessünk!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Üdvözöl a Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Következő oldal</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Előző oldal</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Számold ki: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Felnőtteknek</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Még nincsenek mondatok. Mentsd el a gyakran használt mondatokat – egy koppintás, és elhangzanak.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mondataim</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Védi a szerkesztő módot a véletlen módosításoktól</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profil neve</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profilok</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Szimbólum eltávolítása</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Szimbólumok keresése</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Nyomva tartási idő</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Hangjelzések</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognitó (ne tanuljon a szavaimból)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Hangmagasság</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Pásztázási sebesség</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Pásztázás kapcsolóval</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>A sorok egymás után kiemelődnek. Szóköz = tovább, Enter = kiválasztás. A külső kapcsolók ezeknek a billentyűknek felelnek meg.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Feliratok a szimbólumok alatt</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Minden szó azonnali kimondása</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Beszédsebesség</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Hang</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Megosztási kód</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Megjelenítés újra</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Mondat kimondása</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Szinkronizálás kész</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Szinkronizálási hiba</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Mentések letöltése</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Profil feltöltése</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Bejelentkezve: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Fiók létrehozása</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Felhős szinkronizálás (nem kötelező)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Mit szeretnél hozzáadni?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Hibás PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Profil törlése</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Törlöd ezt a profilt: „{name}”? A táblája és a mondatai is törlődnek, de egy mentés megmarad róla.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Új profilként</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>A fájlban lévő profil („{name}”) már megvan itt. Új profilként importálod, vagy lecseréled vele a meglévőt? A meglévőről előbb mentés készül.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Ez a profil már megvan itt</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Az utolsó profil nem törölhető.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil törölve</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Profil átnevezése</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Lecseréled a profilt („{name}”) erre a mentésre: {time}? A jelenlegi állapotról előbb mentés készül, így ez visszavonható.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Mentés visszaállítva</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>A visszaállítás nem sikerült</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Gombok: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Mentések</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Még nincsenek mentések. Minden módosítás után nem sokkal készül egy.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Törlöd a(z) „{name}” gombot? A Visszavonás visszahozza.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>A(z) „{name}” oldal és minden rajta lévő is törlődjön</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>A módosítást nem sikerült menteni. A tábla változatlan.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Mégis</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Ezen az oldalon nincs szabad mező. Semmi sem lett beillesztve.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Áthelyezés oldalra…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN módosítása</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Jelenlegi PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Új PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Új PIN még egyszer</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Az új PIN 4–8 számjegyből áll.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>A két új PIN nem egyezik.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>A PIN megváltozott.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Túl sok hibás PIN. Próbálja újra {seconds} mp múlva.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>A szerkesztő mód {seconds} mp múlva véget ér</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Maradjon szerkesztő módban</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Rács mérete</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Sorok</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Oszlopok</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Megnyitott oldal</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Új oldal</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Az oldal neve</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Meghallgatás</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Egy mappa nem nyithatja meg azt az oldalt, amelyen van.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Ez az oldal már nem létezik.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Ha ez a gomb már nem nyitja meg a(z) „{name}” oldalt, semmi más nem vezet oda.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>A beszélő neme</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Nincs beállítva</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Nő</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Férfi</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Importálod a(z) „{name}” fájlt új profilként?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Tábla nyomtatása</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Minden oldal</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Megjelenített oldal</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papír</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Mezők, mint a képernyőn</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Minden oldal egy lapon</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, {sheet}. lap</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>A tábla PDF-ként mentve</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>A táblát nem sikerült kinyomtatni</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Használati jelentés</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 nap</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 nap</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Leggyakoribb szavak</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Szavak naponta</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>A kezdőoldalról: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>A tábla soha nem használt szavai</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV exportálása</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Napló törlése</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Törlöd a profil használati naplóját? Ez nem vonható vissza.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Használati napló törölve</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Az inkognitó mód be van kapcsolva: a szavak nem kerülnek rögzítésre.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Ebben az időszakban nincsenek szavak.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Legutóbbi üzenetek</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Mentés mondatként</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Elmentve a mondataid közé</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Mondat szerkesztése</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Feljebb</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Lejjebb</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Léptetés sorrendje</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Előbb sorok, aztán elemek</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Egyszerre egy elem</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Szünet a kiválasztás után</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>A léptetés az első kapcsolónyomásra induljon</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Kiválasztás a mutató megtartásával</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Jól látható kiemelés</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Ezt a nyelvet a számítógép billentyűzetével és annak beviteli módjával lehet írni.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Szóköz</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Visszatörlés</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Felhőkiszolgáló…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Projekt címe</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Nyilvános kulcs</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nincs beállítva felhőkiszolgáló.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>A címnek https://-sel kell kezdődnie (http:// csak erre a számítógépre).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>A kiszolgáló nem válaszol.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ez nem Kalvo-felhőkiszolgáló, vagy hibás a kulcs.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Megnyitás kóddal…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>A megosztási kód 8 betűből és számjegyből áll.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Egyik mentésnek sincs ilyen kódja.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Új megosztási kód</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Törli a(z) „{name}” mentést a felhőből? A megosztási kódja nem fog többé működni.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Összes</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>A betűbillentyűk sorrendje</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Ábécérendben</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>A leggyakoribbak elöl</translation>
    </message>
</context>
</TS>
