<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Prístupnosť</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Pridať frázu</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartička</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Upútať pozornosť</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Prepáčte!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Výmena tabuliek (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Farba</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Popisok</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Text na vyslovenie</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Vybrať symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Vymazať vetu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Dôležité</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Vec</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Ľudia</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Poloha</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Otázka</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Spoločenské</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Činnosť</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Vytvoriť</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Odstrániť posledné slovo</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentácia</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Navždy zadarmo</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>podporiť teraz</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Upraviť tlačidlo</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Režim úprav</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Zadaj PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ukončiť režim úprav</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil bol exportovaný</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportovať profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Z galérie</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Zobraziť veľkým písmom</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Domov</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Skryť tlačidlo</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skryté tlačidlá si držia svoje miesto, takže sa nič neposunie.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil bol importovaný</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import zlyhal</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importovať profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Napíš správu…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klávesnica</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Toto zariadenie nemá hlas pre tento jazyk. Môžeš ho nainštalovať v nastaveniach systému.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Hľadať jazyk</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Ponuky sú v angličtine, kartičky sú preložené.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nový profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportovať tabuľku (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabuľka bola exportovaná</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importovať tabuľku (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabuľka bola importovaná ako nový profil</translation>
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
        <translation>1. Ťukaj na symboly – zaznejú a poskladajú sa hore.
2. Ťukni na riadok s vetou a zaznie celá veta.
3. Režim úprav (ikona zámky, PIN 7096): meň tlačidlá, pridávaj fotky, spravuj profily.
4. Všetko funguje offline – synchronizácia s cloudom je voliteľná.

Kalvo AAC je navždy zadarmo.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Poďme sa rozprávať!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Vitaj v Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Otvoriť priečinok</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Ďalšia strana</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Predchádzajúca strana</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Vypočítaj: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Pre dospelých</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Zatiaľ žiadne frázy. Pridaj vety, ktoré často používaš – jedno ťuknutie ich vysloví.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Moje frázy</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Chráni režim úprav pred nechcenými zmenami</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Názov profilu</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Odobrať symbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Hľadať symboly</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavenia</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Čas podržania</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Zvukové nápovede</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (neučiť sa z mojich slov)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Výška hlasu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Rýchlosť skenovania</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skenovanie spínačmi</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Riadky sa postupne zvýrazňujú. Medzerník = ďalej, Enter = vybrať. Externé spínače fungujú ako tieto klávesy.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Zobraziť popisky pod symbolmi</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Vysloviť každé slovo hneď</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Rýchlosť reči</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kód na zdieľanie</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Znova zobraziť</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Vysloviť vetu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronizácia dokončená</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synchronizácia zlyhala</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Stiahnuť zálohy</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Nahrať tento profil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Prihlásené ako {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Prihlásiť sa</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Odhlásiť sa</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Vytvoriť účet</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Synchronizácia s cloudom (voliteľné)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Čo chceš pridať?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Nesprávny PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Odstrániť profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Odstrániť profil „{name}“ aj s jeho tabuľkou a frázami? Jeho záloha zostane zachovaná.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Ako nový profil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Súbor obsahuje „{name}“, ktorý tu už je. Chceš ho importovať ako nový profil, alebo ním nahradiť ten existujúci? Existujúci sa najprv uloží ako záloha.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Tento profil tu už je</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Nahradiť</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Posledný profil sa nedá odstrániť.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil bol odstránený</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Premenovať profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Nahradiť „{name}“ zálohou z {time}? Aktuálny stav sa najprv uloží ako záloha, takže sa to dá vrátiť späť.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Záloha bola obnovená</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Obnovenie zlyhalo</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Tlačidlá: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Zálohy</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Zatiaľ žiadne zálohy. Záloha sa vytvorí krátko po každej zmene.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Odstrániť tlačidlo „{name}“? Späť ho vráti.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Odstrániť aj stránku „{name}“ so všetkým, čo je na nej</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Zmenu sa nepodarilo uložiť. Tabuľa zostala bez zmeny.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Znova</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Na tejto stránke nie je voľné pole. Nič sa nevložilo.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Presunúť na stránku…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Zmeniť PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Súčasný PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Nový PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Nový PIN znova</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Nový PIN má 4 až 8 číslic.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Oba nové PIN nie sú rovnaké.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN bol zmenený.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Príliš veľa nesprávnych PIN. Skúste to znova o {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Režim úprav skončí o {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Zostať v režime úprav</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Veľkosť mriežky</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Riadky</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Stĺpce</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Otvára stránku</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nová stránka</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Názov stránky</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Vypočuť</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Priečinok nemôže otvárať stránku, na ktorej je.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Táto stránka už neexistuje.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Keď toto tlačidlo prestane otvárať stránku „{name}“, nič iné k nej nepovedie.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Rod hovoriaceho</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Nenastavené</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Ženský</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Mužský</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Importovať „{name}“ ako nový profil?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Vytlačiť tabuľu</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Všetky stránky</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Zobrazená stránka</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Políčka ako na obrazovke</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Každá stránka na jeden list</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, list {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tabuľa uložená ako PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tabuľu sa nepodarilo vytlačiť</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Prehľad používania</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dní</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dní</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Najpoužívanejšie slová</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Slová za deň</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Z domovskej stránky: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Slová z tabule, ktoré sa nepoužili</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Exportovať CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Vymazať záznam</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Vymazať záznam používania tohto profilu? Nedá sa to vrátiť späť.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Záznam používania vymazaný</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Režim inkognito je zapnutý: slová sa nezaznamenávajú.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>V tomto období nie sú žiadne slová.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Nedávne správy</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Uložiť ako frázu</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Uložené do vašich fráz</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Upraviť frázu</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Posunúť nahor</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Posunúť nadol</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Späť</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Poradie skenovania</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Najprv riadky, potom položky</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Jedna položka po druhej</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pauza po výbere</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Spustiť skenovanie prvým stlačením spínača</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Výber zotrvaním ukazovateľa</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Vypnuté</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Výrazné zvýraznenie</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Tento jazyk sa píše klávesnicou počítača a jej metódou zadávania.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Medzerník</translation>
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
        <translation>Cloudový server…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adresa projektu</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Verejný kľúč</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nie je nastavený žiadny cloudový server.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adresa musí začínať https:// (http:// len pre tento počítač).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Server neodpovedá.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Toto nie je cloudový server pre Kalvo alebo je kľúč nesprávny.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Otvoriť kódom…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kód na zdieľanie má 8 písmen a číslic.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Žiadna záloha nemá tento kód.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Nový kód na zdieľanie</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Odstrániť zálohu „{name}“ z cloudu? Jej kód na zdieľanie prestane fungovať.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Všetky</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategória</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Poradie klávesov s písmenami</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Abecedne</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Najpoužívanejšie najprv</translation>
    </message>
</context>
</TS>
