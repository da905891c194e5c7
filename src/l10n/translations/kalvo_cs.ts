<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Usnadnění přístupu</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Přidat frázi</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartička</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Upoutat pozornost</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Promiňte!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Výměna tabulek (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Popisek</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Text k vyslovení</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Vybrat symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Vymazat větu</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Důležité</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Věc</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Lidé</translation>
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
        <translation>Společenské</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Činnost</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Smazat poslední slovo</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentace</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Navždy zdarma</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>podpořit teď</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Upravit tlačítko</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Režim úprav</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Zadej PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Ukončit režim úprav</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil exportován</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportovat profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Z galerie</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Zobrazit velkým písmem</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Domů</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Skrýt tlačítko</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Skrytá tlačítka si drží své místo, takže se nic neposune.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil importován</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import se nezdařil</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importovat profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Napiš zprávu…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klávesnice</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Toto zařízení nemá hlas pro tento jazyk. Můžeš ho nainstalovat v nastavení systému.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Hledat jazyk</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Nabídky jsou v angličtině, kartičky jsou přeložené.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nový profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportovat tabulku (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabulka exportována</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importovat tabulku (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabulka importována jako nový profil</translation>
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
        <translation>1. Ťukej na symboly – zazní a poskládají se nahoře.
2. Ťukni na řádek s větou a zazní celá věta.
3. Režim úprav (ikona zámku, PIN 7096): měň tlačítka, přidávej fotky, spravuj profily.
4. Vše funguje offline – synchronizace s cloudem je volitelná.

Kalvo AAC je navždy zdarma.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Pojďme si povídat!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Vítej v Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Otevřít složku</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Další stránka</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Předchozí stránka</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Vypočítej: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Pro dospělé</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Zatím žádné fráze. Přidej věty, které často používáš – jedno ťuknutí je vysloví.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Moje fráze</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Chrání režim úprav před nechtěnými změnami</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Název profilu</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profily</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Odebrat symbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Hledat symboly</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Doba podržení</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Zvukové nápovědy</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (neučit se z mých slov)</translation>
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
        <translation>Rychlost skenování</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skenování spínači</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Řádky se postupně zvýrazňují. Mezerník = další, Enter = vybrat. Externí spínače fungují jako tyto klávesy.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Zobrazit popisky pod symboly</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Vyslovit každé slovo hned</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Rychlost řeči</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Hlas</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kód ke sdílení</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Znovu zobrazit</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Vyslovit větu</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronizace dokončena</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synchronizace se nezdařila</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Stáhnout zálohy</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Nahrát tento profil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Přihlášeno jako {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Vytvořit účet</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Synchronizace s cloudem (volitelné)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Co chceš přidat?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Nesprávný PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Smazat profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Smazat profil „{name}“ i s jeho tabulkou a frázemi? Jeho záloha zůstane zachována.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Jako nový profil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Soubor obsahuje „{name}“, který už tu je. Chceš ho importovat jako nový profil, nebo jím nahradit ten stávající? Stávající se nejdřív uloží jako záloha.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Tento profil už tu je</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Poslední profil nelze smazat.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil smazán</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Přejmenovat profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Nahradit „{name}“ zálohou z {time}? Současný stav se nejdřív uloží jako záloha, takže to půjde vrátit zpět.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Záloha obnovena</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Obnovení se nezdařilo</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Tlačítka: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Zálohy</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Zatím žádné zálohy. Záloha se vytvoří krátce po každé změně.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Smazat tlačítko „{name}“? Funkce Zpět ho vrátí.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Smazat i stránku „{name}“ se vším, co na ní je</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Změnu se nepodařilo uložit. Tabulka zůstala beze změny.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Na této stránce není žádné volné pole. Nic nebylo vloženo.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Přesunout na stránku…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Změnit PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Současný PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Nový PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Nový PIN znovu</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Nový PIN má 4 až 8 číslic.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Oba nové PINy nejsou stejné.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN byl změněn.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Příliš mnoho nesprávných PINů. Zkuste to znovu za {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Režim úprav skončí za {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Zůstat v režimu úprav</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Velikost mřížky</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Řádky</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Otevírá stránku</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nová stránka</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Název stránky</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Poslechnout</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Složka nemůže otevírat stránku, na které je.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Tato stránka už neexistuje.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Až toto tlačítko přestane otevírat stránku „{name}“, nic jiného na ni nepovede.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Rod mluvčího</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Nenastaveno</translation>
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
        <translation>Importovat „{name}“ jako nový profil?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Vytisknout tabulku</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Všechny stránky</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Zobrazená stránka</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papír</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Políčka jako na obrazovce</translation>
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
        <translation>Tabulka uložena jako PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tabulku se nepodařilo vytisknout</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Přehled používání</translation>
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
        <translation>Vše</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Nejpoužívanější slova</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Slova za den</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Z domovské stránky: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Slova z tabulky, která nebyla použita</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Exportovat CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Vymazat záznam</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Vymazat záznam používání tohoto profilu? Nelze to vrátit zpět.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Záznam používání vymazán</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Anonymní režim je zapnutý: slova se nezaznamenávají.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>V tomto období nejsou žádná slova.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Nedávné zprávy</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Uložit jako frázi</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Uloženo do vašich frází</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Upravit frázi</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Posunout nahoru</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Posunout dolů</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Pořadí skenování</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Nejdřív řádky, pak položky</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Jedna položka po druhé</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pauza po výběru</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Spustit skenování prvním stiskem spínače</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Výběr setrváním ukazatele</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Výrazné zvýraznění</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Tento jazyk se píše klávesnicí počítače a její metodou zadávání.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Mezerník</translation>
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
        <translation>Veřejný klíč</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Není nastaven žádný cloudový server.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adresa musí začínat https:// (http:// jen pro tento počítač).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Server neodpovídá.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Toto není cloudový server pro Kalvo, nebo je klíč chybný.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Otevřít kódem…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kód ke sdílení má 8 písmen a číslic.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Žádná záloha nemá tento kód.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Nový kód ke sdílení</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Smazat zálohu „{name}“ z cloudu? Její kód ke sdílení přestane fungovat.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Pořadí kláves s písmeny</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Abecedně</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Nejpoužívanější první</translation>
    </message>
</context>
</TS>
