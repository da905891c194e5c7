<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>Ułatwienia dostępu</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>Dodaj zwrot</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>Zawołaj</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>Przepraszam!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>Wymiana tablic (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>Podpis</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>Wypowiadany tekst</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>Wybierz symbol</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>Wyczyść zdanie</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>Ważne</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>Rzecz</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>Osoby</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>Pytanie</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>Społeczne</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>Czynność</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>Usuń ostatnie słowo</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>Zawsze za darmo</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>wesprzyj teraz</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>Edytuj przycisk</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>Tryb edycji</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>Wpisz PIN</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>Zakończ tryb edycji</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>Profil wyeksportowany</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>Eksportuj profil</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>Z galerii</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>Pokaż w powiększeniu</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>Ukryj przycisk</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>Ukryte przyciski zachowują swoje miejsce, więc nic się nie przesuwa.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>Profil zaimportowany</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>Import nie powiódł się</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>Importuj profil</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>Napisz wiadomość…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>Klawiatura</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>To urządzenie nie ma głosu dla tego języka. Możesz go zainstalować w ustawieniach systemu.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>Szukaj języka</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>Menu są po angielsku, karty są przetłumaczone.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>Eksportuj tablicę (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>Tablica wyeksportowana</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>Importuj tablicę (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>Tablica zaimportowana jako nowy profil</translation>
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
        <translation>1. Dotykaj symboli – są wypowiadane i zbierane u góry.
2. Dotknij paska zdania, aby usłyszeć całe zdanie.
3. Tryb edycji (ikona kłódki, PIN 7096): zmieniaj przyciski, dodawaj zdjęcia, zarządzaj profilami.
4. Wszystko działa offline – synchronizacja z chmurą jest opcjonalna.

Kalvo AAC zawsze będzie bezpłatny.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>Porozmawiajmy!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Witaj w Kalvo AAC</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>Otwórz folder</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>Oblicz: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>Dla dorosłych</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>Nie masz jeszcze zwrotów. Dodaj zdania, których często używasz – jedno dotknięcie je wypowie.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>Moje zwroty</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>Chroni tryb edycji przed przypadkowymi zmianami</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>Nazwa profilu</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>Usuń symbol</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>Szukaj symboli</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>Czas przytrzymania</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>Podpowiedzi dźwiękowe</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>Incognito (nie ucz się z moich słów)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>Wysokość głosu</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>Szybkość skanowania</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>Skanowanie przełącznikami</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>Wiersze są podświetlane po kolei. Spacja = dalej, Enter = wybierz. Zewnętrzne przełączniki działają jak te klawisze.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>Pokazuj podpisy pod symbolami</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>Wypowiadaj każde słowo od razu</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>Tempo mowy</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>Głos</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>Kod udostępniania</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>Pokaż ponownie</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>Wypowiedz zdanie</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>Synchronizacja zakończona</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>Błąd synchronizacji</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>Pobierz zapisane kopie</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>Wyślij ten profil</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>Zalogowano jako {email}</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>Zaloguj się</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>Wyloguj się</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>Utwórz konto</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>Synchronizacja z chmurą (opcjonalnie)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>Co chcesz dodać?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>Nieprawidłowy PIN</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>Usuń profil</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>Usunąć profil „{name}” razem z jego tablicą i zwrotami? Jego kopia zostanie zachowana.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>Jako nowy profil</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>Plik zawiera „{name}”, który już tu jest. Chcesz zaimportować go jako nowy profil czy zastąpić nim istniejący? Najpierw zostanie zapisana kopia istniejącego.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>Ten profil już tu jest</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>Nie można usunąć ostatniego profilu.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>Profil usunięty</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>Zmień nazwę profilu</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>Zastąpić „{name}” kopią z {time}? Najpierw zostanie zapisana kopia obecnego stanu, więc można to cofnąć.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>Kopia przywrócona</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>Przywracanie nie powiodło się</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>Przyciski: {count}</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>Zapisane kopie</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>Nie ma jeszcze zapisanych kopii. Kopia powstaje krótko po każdej zmianie.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>Usunąć przycisk „{name}”? Cofnij przywróci go.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>Usuń też stronę „{name}” i wszystko, co na niej jest</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>Nie udało się zapisać zmiany. Tablica jest taka jak była.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>Na tej stronie nie ma wolnego pola. Nic nie wklejono.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>Przenieś na stronę…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>Zmień PIN</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>Obecny PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>Nowy PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>Powtórz nowy PIN</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>Nowy PIN ma od 4 do 8 cyfr.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>Oba nowe PIN-y nie są takie same.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN został zmieniony.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>Zbyt wiele błędnych PIN-ów. Spróbuj ponownie za {seconds} s.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>Tryb edycji skończy się za {seconds} s</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>Zostań w trybie edycji</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>Rozmiar siatki</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>Otwiera stronę</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>Nowa strona</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>Nazwa strony</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>Posłuchaj</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>Folder nie może otwierać strony, na której się znajduje.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>Ta strona już nie istnieje.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>Gdy ten przycisk przestanie otwierać stronę „{name}”, nic innego do niej nie zaprowadzi.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>Płeć osoby mówiącej</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>Żeńska</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>Męska</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>Zaimportować „{name}” jako nowy profil?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>Drukuj tablicę</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>Wszystkie strony</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>Wyświetlana strona</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>Pola jak na ekranie</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>Każda strona na jednym arkuszu</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, arkusz {sheet}</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>Tablicę zapisano jako PDF</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>Nie udało się wydrukować tablicy</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>Raport użycia</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7 dni</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30 dni</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>Najczęściej używane słowa</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>Słowa dziennie</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>Ze strony głównej: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>Słowa z tablicy nigdy nieużyte</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>Wyczyść dziennik</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>Wyczyścić dziennik użycia tego profilu? Tej operacji nie można cofnąć.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>Dziennik użycia wyczyszczony</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>Tryb incognito jest włączony: słowa nie są zapisywane.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>Brak słów w tym okresie.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>Ostatnie wiadomości</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>Zapisz jako zwrot</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>Zapisano w Twoich zwrotach</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>Edytuj zwrot</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>Przenieś wyżej</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>Przenieś niżej</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>Kolejność skanowania</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>Najpierw wiersze, potem elementy</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>Jeden element po drugim</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>Przerwa po wyborze</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>Rozpocznij skanowanie przy pierwszym naciśnięciu przełącznika</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>Wybór przez zatrzymanie wskaźnika</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>Wyraźne podświetlenie</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>Ten język wpisuje się klawiaturą komputera i jej metodą wprowadzania.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>Spacja</translation>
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
        <translation>Serwer w chmurze…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>Adres projektu</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>Klucz publiczny</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>Nie skonfigurowano serwera w chmurze.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>Adres musi zaczynać się od https:// (http:// tylko dla tego komputera).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>Serwer nie odpowiada.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>To nie jest serwer w chmurze dla Kalvo albo klucz jest błędny.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>Otwórz kodem…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>Kod udostępniania ma 8 liter i cyfr.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>Żadna kopia nie ma tego kodu.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>Nowy kod udostępniania</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>Usunąć kopię „{name}” z chmury? Jej kod udostępniania przestanie działać.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>Kolejność klawiszy z literami</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>Alfabetycznie</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>Najczęstsze najpierw</translation>
    </message>
</context>
</TS>
