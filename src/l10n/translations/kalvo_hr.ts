<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Pristupačnost</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Dodaj frazu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartica</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Privuci pažnju</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Oprostite!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Razmjena ploča (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Boja</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Natpis</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Izgovoreni tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Odaberi simbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Očisti rečenicu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Važno</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Stvar</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ljudi</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Položaj</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pitanje</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Društveno</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Radnja</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Stvori</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Izbriši zadnju riječ</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentacija</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Zauvijek besplatno</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>podrži sada</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Uredi gumb</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Način uređivanja</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Unesi PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Izađi iz načina uređivanja</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil je izvezen</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Izvezi profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Iz galerije</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Prikaži krupno</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Početna</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Sakrij gumb</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skriveni gumbi zadržavaju svoje mjesto pa se ništa ne pomiče.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil je uvezen</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Uvoz nije uspio</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Uvezi profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Napiši poruku…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tipkovnica</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Ovaj uređaj nema glas za ovaj jezik. Možeš ga instalirati u postavkama sustava.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Traži jezik</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Izbornici su na engleskom, kartice su prevedene.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Novi profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Izvezi ploču (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Ploča je izvezena</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Uvezi ploču (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Ploča je uvezena kao novi profil</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Dodiruj simbole – izgovaraju se i skupljaju na vrhu.
2. Dodirni traku s rečenicom da se izgovori cijela rečenica.
3. Način uređivanja (ikona lokota, PIN 7096): mijenjaj gumbe, dodaj fotografije, upravljaj profilima.
4. Sve radi izvanmrežno – sinkronizacija s oblakom nije obavezna.

Kalvo AAC zauvijek je besplatan.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Razgovarajmo!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Dobro došli u Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Otvori mapu</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Sljedeća stranica</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Prethodna stranica</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Izračunaj: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Za odrasle</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Još nema fraza. Dodaj rečenice koje često koristiš – jedan dodir ih izgovara.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Moje fraze</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Štiti način uređivanja od slučajnih promjena</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Naziv profila</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Ukloni simbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Traži simbole</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Postavke</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Trajanje dodira</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Zvučni signali</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (ne uči iz mojih riječi)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Visina glasa</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Brzina skeniranja</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skeniranje prekidačima</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Retci se ističu jedan za drugim. Razmaknica = dalje, Enter = odaberi. Vanjski prekidači rade kao te tipke.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Prikaži natpise ispod simbola</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Odmah izgovori svaku riječ</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Brzina govora</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Glas</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kôd za dijeljenje</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Ponovno prikaži</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Izgovori rečenicu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronizacija je završena</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-pošta</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinkronizacija nije uspjela</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Lozinka</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Preuzmi spremljene kopije</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Prenesi ovaj profil u oblak</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Prijavljeni račun: {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Prijava</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Odjava</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Izradi račun</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinkronizacija s oblakom (neobavezno)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Što želiš dodati?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Pogrešan PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Izbriši profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Izbrisati profil „{name}” zajedno s njegovom pločom i frazama? Njegova kopija ostaje spremljena.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Kao novi profil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Datoteka sadrži „{name}”, koji je već ovdje. Želiš li ga uvesti kao novi profil ili njime zamijeniti postojeći? Postojeći se najprije spremi kao kopija.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Ovaj profil je već ovdje</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Zamijeni</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Zadnji profil ne može se izbrisati.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil je izbrisan</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Preimenuj profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Zamijeniti „{name}” spremljenom kopijom od {time}? Trenutačno stanje najprije se spremi kao kopija, pa se ovo može poništiti.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopija je vraćena</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Vraćanje nije uspjelo</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Gumbi: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Spremljene kopije</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Još nema spremljenih kopija. Kopija se izradi ubrzo nakon svake promjene.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Izbrisati gumb „{name}”? Poništavanje ga vraća.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Izbriši i stranicu „{name}” sa svime na njoj</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Promjena nije spremljena. Ploča je kakva je bila.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Na ovoj stranici nema slobodnog polja. Ništa nije zalijepljeno.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Premjesti na stranicu…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Promijeni PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Trenutačni PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Novi PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Ponovi novi PIN</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Novi PIN ima od 4 do 8 znamenki.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Dva nova PIN-a nisu ista.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN je promijenjen.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Previše pogrešnih PIN-ova. Pokušajte ponovno za {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Način uređivanja završava za {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Ostani u načinu uređivanja</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Veličina mreže</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Retci</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Stupci</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Otvara stranicu</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nova stranica</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Naziv stranice</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Poslušaj</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Mapa ne može otvarati stranicu na kojoj se nalazi.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Ta stranica više ne postoji.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Kad ovaj gumb više ne otvara stranicu „{name}”, ništa drugo ne vodi do nje.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Spol govornika</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Nije postavljeno</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Ženski</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Muški</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Uvesti „{name}” kao novi profil?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Ispiši ploču</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Sve stranice</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Prikazana stranica</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papir</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Polja kao na zaslonu</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Svaka stranica na jedan list</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, list {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Ploča spremljena kao PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Ploču nije bilo moguće ispisati</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Izvješće o korištenju</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dana</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dana</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Najčešće korištene riječi</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Riječi po danu</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>S početne stranice: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Riječi s ploče koje nisu korištene</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Izvezi CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Očisti zapisnik</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Očistiti zapisnik korištenja ovog profila? To se ne može poništiti.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Zapisnik korištenja očišćen</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Anonimni način je uključen: riječi se ne bilježe.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Nema riječi u ovom razdoblju.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Nedavne poruke</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Spremi kao frazu</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Spremljeno u vaše fraze</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Uredi frazu</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Pomakni gore</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Pomakni dolje</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Natrag</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Redoslijed skeniranja</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Prvo redovi, zatim stavke</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Jedna po jedna stavka</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Stanka nakon odabira</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Pokreni skeniranje prvim pritiskom prekidača</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Odabir zadržavanjem pokazivača</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Isključeno</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Dobro vidljivo isticanje</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Ovaj se jezik piše tipkovnicom računala i njezinim načinom unosa.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Razmaknica</translation>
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
        <translation>Poslužitelj u oblaku…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adresa projekta</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Javni ključ</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nije postavljen poslužitelj u oblaku.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adresa mora počinjati s https:// (http:// samo za ovo računalo).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Poslužitelj ne odgovara.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ovo nije poslužitelj u oblaku za Kalvo ili je ključ pogrešan.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Otvori kodom…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kôd za dijeljenje ima 8 slova i znamenki.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Nijedna sigurnosna kopija nema ovaj kod.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Novi kôd za dijeljenje</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Izbrisati sigurnosnu kopiju „{name}” iz oblaka? Njezin kôd za dijeljenje prestat će raditi.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Redoslijed tipki sa slovima</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Abecedno</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Najčešća prva</translation>
    </message>
</context>
</TS>
