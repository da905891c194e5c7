<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Tillgänglighet</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Lägg till fras</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kort</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Få uppmärksamhet</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Ursäkta!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Utbyte av tavlor (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etikett</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Uppläst text</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Välj symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Rensa meningen</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Mapp</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Viktigt</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Sak</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Personer</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Plats</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Fråga</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Socialt</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Handling</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Radera sista ordet</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Gratis för alltid</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>stöd oss nu</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Redigera knapp</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Redigeringsläge</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Ange PIN-kod</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Avsluta redigeringsläget</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profilen har exporterats</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Exportera profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Från galleriet</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Visa stort</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Dölj knapp</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Dolda knappar behåller sin plats, så inget flyttas.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profilen har importerats</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importen misslyckades</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importera profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Skriv ditt meddelande…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tangentbord</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Den här enheten har ingen röst för det här språket. Du kan installera en i systeminställningarna.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Sök språk</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menyerna visas på engelska; korten är översatta.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Ny profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Exportera tavla (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tavlan har exporterats</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importera tavla (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tavlan har importerats som ny profil</translation>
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
        <translation>1. Tryck på symboler – de läses upp och samlas högst upp.
2. Tryck på meningsraden för att läsa upp hela meningen.
3. Redigeringsläge (hänglåsikonen, PIN 7096): ändra knappar, lägg till foton, hantera profiler.
4. Allt fungerar offline – molnsynkronisering är valfri.

Kalvo AAC är gratis för alltid.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Nu kör vi!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Välkommen till Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Öppna mapp</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Nästa sida</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Föregående sida</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Räkna ut: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>För vuxna</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Inga fraser än. Lägg till fraser du använder ofta – ett tryck läser upp dem.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Mina fraser</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Skyddar redigeringsläget mot oavsiktliga ändringar</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Profilnamn</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profiler</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Ta bort symbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Sök symboler</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Hålltid vid tryck</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Ljudledtrådar</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (lär inte av mina ord)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Tonhöjd</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Skanningshastighet</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skanning med kontakter</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Raderna markeras en i taget. Mellanslag = nästa, Enter = välj. Externa kontakter fungerar som dessa tangenter.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Visa etiketter under symboler</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Läs upp varje ord direkt</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Talhastighet</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Röst</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Delningskod</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Visa igen</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Läs upp meningen</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synkroniseringen är klar</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-post</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Synkroniseringen misslyckades</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Hämta säkerhetskopior</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Ladda upp den här profilen</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Inloggad som {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Logga in</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Logga ut</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Skapa konto</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Molnsynkronisering (valfri)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Vad vill du lägga till?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Fel PIN-kod</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Ta bort profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Vill du ta bort profilen ”{name}” med dess tavla och fraser? En säkerhetskopia av den sparas.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Som ny profil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Filen innehåller ”{name}”, som redan finns här. Vill du importera den som en ny profil eller ersätta den befintliga med den? Den befintliga sparas först som säkerhetskopia.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Den här profilen finns redan här</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Den sista profilen kan inte tas bort.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profilen har tagits bort</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Byt namn på profil</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Vill du ersätta ”{name}” med säkerhetskopian från {time}? Det nuvarande läget sparas först som säkerhetskopia, så det går att ångra.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Säkerhetskopian har återställts</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Återställningen misslyckades</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Knappar: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Säkerhetskopior</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Inga säkerhetskopior än. En skapas strax efter varje ändring.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Ta bort knappen ”{name}”? Ångra tar tillbaka den.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Ta även bort sidan ”{name}” och allt på den</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Ändringen kunde inte sparas. Tavlan är som förut.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Det finns ingen ledig ruta på den här sidan. Inget klistrades in.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Flytta till sida…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Byt PIN-kod</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Nuvarande PIN-kod</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Ny PIN-kod</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Ny PIN-kod igen</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Den nya PIN-koden har 4 till 8 siffror.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>De två nya PIN-koderna är inte lika.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN-koden har ändrats.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>För många fel PIN-koder. Försök igen om {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Redigeringsläget slutar om {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Stanna i redigeringsläget</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Rutnätets storlek</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rader</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Öppnar sidan</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Ny sida</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Sidans namn</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Lyssna</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>En mapp kan inte öppna sidan den ligger på.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Den sidan finns inte längre.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>När den här knappen inte längre öppnar sidan ”{name}” leder inget annat dit.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Talarens kön</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Inte angivet</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Kvinnlig</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Manlig</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Importera ”{name}” som ny profil?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Skriv ut tavlan</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Alla sidor</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Visad sida</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papper</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Rutor som på skärmen</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Varje sida på ett ark</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, ark {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tavlan sparad som PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tavlan kunde inte skrivas ut</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Användningsrapport</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dagar</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dagar</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Allt</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Mest använda ord</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Ord per dag</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Från startsidan: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Ord på tavlan som aldrig använts</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Exportera CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Rensa loggen</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Rensa användningsloggen för den här profilen? Det går inte att ångra.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Användningsloggen rensad</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Inkognito är på: ord sparas inte.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Inga ord under den här perioden.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Senaste meddelanden</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Spara som fras</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Sparad bland dina fraser</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Redigera fras</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Skanningsordning</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Rader, sedan objekt</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Ett objekt i taget</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Paus efter ett val</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Starta skanningen vid första kontakttrycket</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Val genom att vila pekaren</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Mycket synlig markering</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Det här språket skrivs med datorns tangentbord och dess inmatningsmetod.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Mellanslag</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Backsteg</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Skift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Molnserver…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Projektadress</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Offentlig nyckel</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Ingen molnserver är inställd.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adressen måste börja med https:// (http:// bara för den här datorn).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Servern svarar inte.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Det här är ingen molnserver för Kalvo, eller så är nyckeln fel.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Öppna med kod…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>En delningskod har 8 bokstäver och siffror.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Ingen säkerhetskopia har den här koden.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Ny delningskod</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Radera säkerhetskopian ”{name}” från molnet? Dess delningskod slutar att fungera.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Ordning på bokstavstangenterna</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabetisk</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Mest använda först</translation>
    </message>
</context>
</TS>
