<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sq">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Qasshmëria</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Shto</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Shto frazë</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Kartë</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Dosje</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Tërhiq vëmendjen</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Më falni!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Shkëmbim tabelash (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Ngjyra</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Etiketa</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Teksti që thuhet</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anulo</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Zgjidh simbolin</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Pastro fjalinë</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Përshkrim</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Dosje</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>E rëndësishme</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Send</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Njerëz</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Pozicion</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pyetje</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Shoqërore</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Veprim</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Krijo</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Fshi</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Fshi fjalën e fundit</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentacioni</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Falas përgjithmonë</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>mbështet tani</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Ndrysho butonin</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Modaliteti i redaktimit</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Fut PIN-in</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Dil nga modaliteti i redaktimit</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profili u eksportua</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksporto profilin</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Nga galeria</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Shfaq me shkronja të mëdha</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Kreu</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Fshih butonin</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Butonat e fshehur e ruajnë vendin e tyre, ndaj asgjë nuk lëviz.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profili u importua</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Importimi dështoi</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importo profilin</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Shkruaj mesazhin…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>Kjo pajisje nuk ka zë për këtë gjuhë. Mund ta instalosh te cilësimet e sistemit.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Kërko gjuhën</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menytë shfaqen në anglisht; kartat janë të përkthyera.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Profil i ri</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksporto tabelën (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tabela u eksportua</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importo tabelën (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tabela u importua si profil i ri</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Në rregull</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. Prek simbolet – ato thuhen me zë dhe mblidhen lart.
2. Prek shiritin e fjalisë që të thuhet e gjithë fjalia.
3. Modaliteti i redaktimit (ikona e drynit, PIN 7096): ndrysho butonat, shto foto, menaxho profilet.
4. Gjithçka funksionon pa internet – sinkronizimi me renë është opsional.

Kalvo AAC është falas përgjithmonë.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Hajde të flasim!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Mirë se erdhe në Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Hap dosjen</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Faqja tjetër</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Faqja e mëparshme</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Llogarit: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Për të rriturit</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Ende s’ka fraza. Shto fjali që i përdor shpesh – me një prekje thuhen me zë.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Frazat e mia</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Mbron modalitetin e redaktimit nga ndryshimet aksidentale</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Emri i profilit</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profilet</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Hiq simbolin</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Ruaj</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Kërko simbole</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Cilësimet</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Kohëzgjatja e prekjes</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Sinjale zanore</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Inkognito (mos mëso nga fjalët e mia)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Gjuha</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Lartësia e zërit</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Shpejtësia e skanimit</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skanim me çelësa</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Rreshtat theksohen njëri pas tjetrit. Hapësira = tjetri, Enter = zgjidh. Çelësat e jashtëm veprojnë si këta tastë.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Shfaq etiketat poshtë simboleve</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Thuaj menjëherë çdo fjalë</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Shpejtësia e të folurit</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Zëri</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kodi i ndarjes</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Shfaq përsëri</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Thuaj fjalinë</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Sinkronizimi përfundoi</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>Email-i</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Sinkronizimi dështoi</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Fjalëkalimi</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Shkarko kopjet</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Ngarko këtë profil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Identifikuar si {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Identifikohu</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Dil</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Krijo llogari</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Sinkronizim në re (opsional)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Çfarë do të shtosh?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN i gabuar</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Fshi profilin</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Të fshihet profili «{name}» bashkë me tabelën dhe frazat e tij? Një kopje e tij ruhet.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Si profil i ri</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Skedari përmban «{name}», që është tashmë këtu. Do ta importosh si profil të ri apo të zëvendësosh me të profilin ekzistues? Profili ekzistues ruhet së pari si kopje.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Ky profil është tashmë këtu</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Zëvendëso</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Profili i fundit nuk mund të fshihet.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profili u fshi</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Riemërto profilin</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Rikthe</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Të zëvendësohet «{name}» me kopjen nga {time}? Gjendja aktuale ruhet së pari si kopje, ndaj kjo mund të zhbëhet.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopja u rikthye</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Rikthimi dështoi</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Butonat: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Kopjet</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Ende s’ka kopje. Një kopje krijohet pak pas çdo ndryshimi.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Të fshihet butoni «{name}»? Zhbëj e kthen përsëri.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Fshi edhe faqen «{name}» me gjithçka në të</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Ndryshimi nuk u ruajt dot. Tabela është siç ishte.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Zhbëj</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Ribëj</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Kjo faqe nuk ka asnjë kuti të lirë. Nuk u ngjit asgjë.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Zhvendose në faqe…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Ndrysho PIN-in</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>PIN-i aktual</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>PIN i ri</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>PIN-i i ri përsëri</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>PIN-i i ri ka 4 deri në 8 shifra.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Dy PIN-et e reja nuk janë njësoj.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN-i u ndryshua.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Shumë PIN të gabuar. Provo përsëri pas {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Modaliteti i redaktimit mbaron pas {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Qëndro në modalitetin e redaktimit</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Madhësia e rrjetës</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Rreshta</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Shtylla</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Hap faqen</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Faqe e re</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Emri i faqes</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Dëgjo</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Një dosje nuk mund të hapë faqen ku ndodhet.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Ajo faqe nuk ekziston më.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Kur ky buton nuk e hap më faqen «{name}», asgjë tjetër nuk të çon atje.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Gjinia e folësit</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>E pacaktuar</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Femërore</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Mashkullore</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Të importohet «{name}» si profil i ri?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Printo tabelën</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Të gjitha faqet</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Faqja e shfaqur</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Letra</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Kutitë si në ekran</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Çdo faqe në një fletë</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, fleta {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tabela u ruajt si PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Tabela nuk mund të printohej</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Raporti i përdorimit</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 ditë</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 ditë</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Fjalët më të përdorura</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Fjalë në ditë</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Nga faqja kryesore: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Fjalë të tabelës që nuk janë përdorur kurrë</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Eksporto CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Pastro regjistrin</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Të pastrohet regjistri i përdorimit të këtij profili? Kjo nuk mund të zhbëhet.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Regjistri i përdorimit u pastrua</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Modaliteti i fshehtë është aktiv: fjalët nuk regjistrohen.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Nuk ka fjalë në këtë periudhë.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Mesazhet e fundit</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Ruaje si frazë</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>U ruajt te frazat e tua</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Ndrysho frazën</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Zhvendos lart</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Zhvendos poshtë</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Prapa</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Rendi i skanimit</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Fillimisht rreshtat, pastaj elementet</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Një element në një kohë</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Pushim pas një zgjedhjeje</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Nis skanimin me shtypjen e parë të çelësit</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Zgjedhje duke mbajtur treguesin</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Joaktive</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Theksim shumë i dukshëm</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Kjo gjuhë shkruhet me tastierën e kompjuterit dhe metodën e saj të futjes.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Hapësirë</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>Fshi prapa</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>Serveri në re…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adresa e projektit</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Çelësi publik</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nuk është konfiguruar asnjë server në re.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adresa duhet të fillojë me https:// (http:// vetëm për këtë kompjuter).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Serveri nuk përgjigjet.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Ky nuk është server në re për Kalvo, ose çelësi është i gabuar.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Hap me kod…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kodi i ndarjes ka 8 shkronja dhe shifra.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Asnjë kopje nuk e ka këtë kod.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Kod i ri ndarjeje</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Ta fshij kopjen “{name}” nga reja? Kodi i saj i ndarjes nuk do të funksionojë më.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Të gjitha</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Renditja e tasteve të shkronjave</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Sipas alfabetit</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Më të përdorurat së pari</translation>
    </message>
</context>
</TS>
