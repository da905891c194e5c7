<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AppLocalizations</name>
    <message id="accessibility">
        <source>Accessibility</source>
        <translation>접근성</translation>
    </message>
    <message id="addNew">
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message id="addPhrase">
        <source>Add phrase</source>
        <translation>문구 추가</translation>
    </message>
    <message id="addTypeCard">
        <source>Card</source>
        <translation>카드</translation>
    </message>
    <message id="addTypeFolder">
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message id="appTitle">
        <source>Kalvo AAC</source>
        <translation>Kalvo AAC</translation>
    </message>
    <message id="attentionButton">
        <source>Get attention</source>
        <translation>부르기</translation>
    </message>
    <message id="attentionText">
        <source>Excuse me!</source>
        <translation>저기요!</translation>
    </message>
    <message id="boardExchange">
        <source>Board exchange (Open Board Format)</source>
        <translation>보드 교환 (Open Board Format)</translation>
    </message>
    <message id="buttonColor">
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message id="buttonLabel">
        <source>Label</source>
        <translation>라벨</translation>
    </message>
    <message id="buttonSpeakText">
        <source>Spoken text</source>
        <translation>말할 내용</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="chooseSymbol">
        <source>Choose symbol</source>
        <translation>상징 선택</translation>
    </message>
    <message id="clearSentence">
        <source>Clear sentence</source>
        <translation>문장 지우기</translation>
    </message>
    <message id="colorDescriptor">
        <source>Description</source>
        <translation>꾸밈</translation>
    </message>
    <message id="colorFolder">
        <source>Folder</source>
        <translation>폴더</translation>
    </message>
    <message id="colorNegation">
        <source>Important</source>
        <translation>중요</translation>
    </message>
    <message id="colorNoun">
        <source>Thing</source>
        <translation>사물</translation>
    </message>
    <message id="colorPeople">
        <source>People</source>
        <translation>사람</translation>
    </message>
    <message id="colorPreposition">
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message id="colorQuestion">
        <source>Question</source>
        <translation>질문</translation>
    </message>
    <message id="colorSocial">
        <source>Social</source>
        <translation>인사</translation>
    </message>
    <message id="colorVerb">
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message id="create">
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message id="deleteLastWord">
        <source>Delete last word</source>
        <translation>마지막 단어 삭제</translation>
    </message>
    <message id="documentation">
        <source>Documentation</source>
        <translation>도움말</translation>
    </message>
    <message id="donateFree">
        <source>Free forever</source>
        <translation>영원히 무료</translation>
    </message>
    <message id="donateSupport">
        <source>support now</source>
        <translation>지금 후원하기</translation>
    </message>
    <message id="editButton">
        <source>Edit button</source>
        <translation>버튼 편집</translation>
    </message>
    <message id="editMode">
        <source>Edit mode</source>
        <translation>편집 모드</translation>
    </message>
    <message id="enterPin">
        <source>Enter PIN</source>
        <translation>PIN 입력</translation>
    </message>
    <message id="exitEditMode">
        <source>Exit edit mode</source>
        <translation>편집 모드 끝내기</translation>
    </message>
    <message id="exportDone">
        <source>Profile exported</source>
        <translation>프로필을 내보냈어요</translation>
    </message>
    <message id="exportProfile">
        <source>Export profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message id="fromGallery">
        <source>From gallery</source>
        <translation>갤러리에서</translation>
    </message>
    <message id="fullscreenShow">
        <source>Show big</source>
        <translation>크게 보기</translation>
    </message>
    <message id="goHome">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="hideButton">
        <source>Hide button</source>
        <translation>버튼 숨기기</translation>
    </message>
    <message id="hideHint">
        <source>Hidden buttons keep their slot so nothing moves.</source>
        <translation>숨긴 버튼도 자리를 지켜서 다른 버튼이 움직이지 않아요.</translation>
    </message>
    <message id="importDone">
        <source>Profile imported</source>
        <translation>프로필을 가져왔어요</translation>
    </message>
    <message id="importFailed">
        <source>Import failed</source>
        <translation>가져오지 못했어요</translation>
    </message>
    <message id="importProfile">
        <source>Import profile</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message id="keyboardHint">
        <source>Type your message…</source>
        <translation>메시지를 입력하세요…</translation>
    </message>
    <message id="keyboardTitle">
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message id="languageNoVoice">
        <source>This device has no voice for this language. You can install one in the system settings.</source>
        <translation>이 기기에는 이 언어의 음성이 없어요. 시스템 설정에서 설치할 수 있어요.</translation>
    </message>
    <message id="languageSearchHint">
        <source>Search language</source>
        <translation>언어 검색</translation>
    </message>
    <message id="languageUiNotTranslated">
        <source>Menus appear in English; the cards are translated.</source>
        <translation>메뉴는 영어로 나오고, 카드는 번역되어 있어요.</translation>
    </message>
    <message id="newProfile">
        <source>New profile</source>
        <translation>새 프로필</translation>
    </message>
    <message id="obfExport">
        <source>Export board (.obz)</source>
        <translation>보드 내보내기 (.obz)</translation>
    </message>
    <message id="obfExportDone">
        <source>Board exported</source>
        <translation>보드를 내보냈어요</translation>
    </message>
    <message id="obfImport">
        <source>Import board (.obf/.obz)</source>
        <translation>보드 가져오기 (.obf/.obz)</translation>
    </message>
    <message id="obfImportDone">
        <source>Board imported as new profile</source>
        <translation>보드를 새 프로필로 가져왔어요</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message id="onboardingBody">
        <source>1. Tap symbols – they are spoken and collected at the top.
2. Tap the sentence bar to speak the whole sentence.
3. Edit mode (lock icon, PIN 7096): change buttons, add photos, manage profiles.
4. Everything works offline – cloud sync is optional.

Kalvo AAC is free forever.</source>
        <translation>1. 상징을 누르면 소리 내어 읽고 위쪽에 모아 둬요.
2. 문장 막대를 누르면 문장 전체를 말해요.
3. 편집 모드(자물쇠 아이콘, PIN 7096): 버튼 바꾸기, 사진 추가, 프로필 관리.
4. 모든 기능을 오프라인으로 쓸 수 있어요. 클라우드 동기화는 선택 사항이에요.

Kalvo AAC는 영원히 무료예요.</translation>
    </message>
    <message id="onboardingStart">
        <source>Let's talk!</source>
        <translation>이제 말해 봐요!</translation>
    </message>
    <message id="onboardingTitle">
        <source>Welcome to Kalvo AAC</source>
        <translation>Kalvo AAC에 오신 걸 환영해요</translation>
    </message>
    <message id="openFolder">
        <source>Open folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message id="pageNext">
        <source>Next page</source>
        <translation>다음 페이지</translation>
    </message>
    <message id="pagePrevious">
        <source>Previous page</source>
        <translation>이전 페이지</translation>
    </message>
    <message id="parentGateQuestion">
        <source>Please solve: {a} × {b} = ?</source>
        <translation>문제를 풀어 주세요: {a} × {b} = ?</translation>
    </message>
    <message id="parentGateTitle">
        <source>For grown-ups</source>
        <translation>보호자 확인</translation>
    </message>
    <message id="phrasesEmpty">
        <source>No phrases yet. Add sentences you use often — one tap speaks them.</source>
        <translation>아직 문구가 없어요. 자주 쓰는 문장을 추가하면 한 번만 눌러도 말해 줘요.</translation>
    </message>
    <message id="phrasesTitle">
        <source>My phrases</source>
        <translation>내 문구</translation>
    </message>
    <message id="pinHint">
        <source>Protects edit mode from accidental changes</source>
        <translation>실수로 바뀌지 않게 편집 모드를 보호해요</translation>
    </message>
    <message id="profileName">
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message id="profiles">
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message id="removeSymbol">
        <source>Remove symbol</source>
        <translation>상징 빼기</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="searchSymbols">
        <source>Search symbols</source>
        <translation>상징 검색</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="settingsAcceptDelay">
        <source>Touch hold time</source>
        <translation>누르고 있는 시간</translation>
    </message>
    <message id="settingsAuditoryCues">
        <source>Auditory cues</source>
        <translation>소리 안내</translation>
    </message>
    <message id="settingsIncognito">
        <source>Incognito (don't learn from my words)</source>
        <translation>시크릿 모드(내 말을 학습하지 않음)</translation>
    </message>
    <message id="settingsLanguage">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="settingsPitch">
        <source>Pitch</source>
        <translation>음높이</translation>
    </message>
    <message id="settingsScanInterval">
        <source>Scanning speed</source>
        <translation>스캔 속도</translation>
    </message>
    <message id="settingsScanning">
        <source>Switch scanning</source>
        <translation>스위치 스캔</translation>
    </message>
    <message id="settingsScanningHint">
        <source>Rows are highlighted one after another. Space = next, Enter = select. External switches act as these keys.</source>
        <translation>줄이 하나씩 차례로 강조돼요. 스페이스바 = 다음, 엔터 = 선택. 외부 스위치도 이 키처럼 작동해요.</translation>
    </message>
    <message id="settingsShowLabels">
        <source>Show labels under symbols</source>
        <translation>상징 아래에 라벨 표시</translation>
    </message>
    <message id="settingsSpeakEachWord">
        <source>Speak each word immediately</source>
        <translation>단어마다 바로 말하기</translation>
    </message>
    <message id="settingsSpeechRate">
        <source>Speech rate</source>
        <translation>말하기 속도</translation>
    </message>
    <message id="settingsVoice">
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message id="shareCode">
        <source>Share code</source>
        <translation>공유 코드</translation>
    </message>
    <message id="showButton">
        <source>Show again</source>
        <translation>다시 보이기</translation>
    </message>
    <message id="speakSentence">
        <source>Speak sentence</source>
        <translation>문장 말하기</translation>
    </message>
    <message id="syncDone">
        <source>Sync complete</source>
        <translation>동기화 완료</translation>
    </message>
    <message id="syncEmail">
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message id="syncFailed">
        <source>Sync failed</source>
        <translation>동기화 실패</translation>
    </message>
    <message id="syncPassword">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="syncPull">
        <source>Download snapshots</source>
        <translation>백업 다운로드</translation>
    </message>
    <message id="syncPush">
        <source>Upload this profile</source>
        <translation>이 프로필 업로드</translation>
    </message>
    <message id="syncSignedInAs">
        <source>Signed in as {email}</source>
        <translation>{email} 계정으로 로그인됨</translation>
    </message>
    <message id="syncSignIn">
        <source>Sign in</source>
        <translation>로그인</translation>
    </message>
    <message id="syncSignOut">
        <source>Sign out</source>
        <translation>로그아웃</translation>
    </message>
    <message id="syncSignUp">
        <source>Create account</source>
        <translation>계정 만들기</translation>
    </message>
    <message id="syncTitle">
        <source>Cloud sync (optional)</source>
        <translation>클라우드 동기화(선택)</translation>
    </message>
    <message id="whatToAdd">
        <source>What do you want to add?</source>
        <translation>무엇을 추가할까요?</translation>
    </message>
    <message id="wrongPin">
        <source>Wrong PIN</source>
        <translation>PIN이 틀렸어요</translation>
    </message>
    <message id="deleteProfile">
        <source>Delete profile</source>
        <translation>프로필 삭제</translation>
    </message>
    <message id="deleteProfileConfirm">
        <source>Delete the profile “{name}” with its board and phrases? A snapshot of it is kept.</source>
        <translation>‘{name}’ 프로필을 보드와 문구까지 모두 삭제할까요? 백업은 남아 있어요.</translation>
    </message>
    <message id="importAsNew">
        <source>As a new profile</source>
        <translation>새 프로필로</translation>
    </message>
    <message id="importExistingText">
        <source>The file holds “{name}”, which is already here. Import it as a new profile, or replace the existing one with it? The existing one is saved as a snapshot first.</source>
        <translation>파일에 든 ‘{name}’ 프로필이 이미 여기에 있어요. 새 프로필로 가져올까요, 아니면 기존 프로필을 이것으로 바꿀까요? 기존 프로필은 먼저 백업돼요.</translation>
    </message>
    <message id="importExistingTitle">
        <source>This profile is already here</source>
        <translation>이 프로필은 이미 있어요</translation>
    </message>
    <message id="importReplace">
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message id="lastProfileKept">
        <source>The last profile cannot be deleted.</source>
        <translation>마지막 프로필은 삭제할 수 없어요.</translation>
    </message>
    <message id="profileDeleted">
        <source>Profile deleted</source>
        <translation>프로필을 삭제했어요</translation>
    </message>
    <message id="renameProfile">
        <source>Rename profile</source>
        <translation>프로필 이름 바꾸기</translation>
    </message>
    <message id="restore">
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message id="restoreConfirm">
        <source>Replace “{name}” with the snapshot of {time}? The current state is saved as a snapshot first, so this can be undone.</source>
        <translation>‘{name}’ 프로필을 {time} 백업으로 바꿀까요? 현재 상태를 먼저 백업하니까 되돌릴 수 있어요.</translation>
    </message>
    <message id="restoreDone">
        <source>Snapshot restored</source>
        <translation>백업을 복원했어요</translation>
    </message>
    <message id="restoreFailed">
        <source>Restore failed</source>
        <translation>복원하지 못했어요</translation>
    </message>
    <message id="snapshotButtons">
        <source>Buttons: {count}</source>
        <translation>버튼: {count}개</translation>
    </message>
    <message id="snapshots">
        <source>Snapshots</source>
        <translation>백업</translation>
    </message>
    <message id="snapshotsEmpty">
        <source>No snapshots yet. One is taken shortly after every change.</source>
        <translation>아직 백업이 없어요. 변경할 때마다 잠시 후에 백업이 만들어져요.</translation>
    </message>
    <message id="deleteButtonConfirm">
        <source>Delete the button “{name}”? Undo brings it back.</source>
        <translation>‘{name}’ 버튼을 삭제할까요? 실행 취소로 되돌릴 수 있습니다.</translation>
    </message>
    <message id="deleteFolderPages">
        <source>Also delete the page “{name}” and everything on it</source>
        <translation>‘{name}’ 페이지와 그 안의 모든 것도 삭제</translation>
    </message>
    <message id="editFailed">
        <source>The change could not be saved. The board is as it was.</source>
        <translation>변경 사항을 저장하지 못했습니다. 보드는 그대로입니다.</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message id="redo">
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message id="pageFull">
        <source>This page has no free cell. Nothing was pasted.</source>
        <translation>이 페이지에 빈 칸이 없습니다. 아무것도 붙여 넣지 않았습니다.</translation>
    </message>
    <message id="moveToPage">
        <source>Move to page…</source>
        <translation>페이지로 이동…</translation>
    </message>
    <message id="changePin">
        <source>Change PIN</source>
        <translation>PIN 변경</translation>
    </message>
    <message id="pinOld">
        <source>Current PIN</source>
        <translation>현재 PIN</translation>
    </message>
    <message id="pinNew">
        <source>New PIN</source>
        <translation>새 PIN</translation>
    </message>
    <message id="pinRepeat">
        <source>New PIN again</source>
        <translation>새 PIN 다시 입력</translation>
    </message>
    <message id="pinRules">
        <source>The new PIN has 4 to 8 digits.</source>
        <translation>새 PIN은 4~8자리 숫자예요.</translation>
    </message>
    <message id="pinMismatch">
        <source>The two new PINs are not the same.</source>
        <translation>두 새 PIN이 서로 달라요.</translation>
    </message>
    <message id="pinChanged">
        <source>The PIN has been changed.</source>
        <translation>PIN을 바꿨어요.</translation>
    </message>
    <message id="pinLocked">
        <source>Too many wrong PINs. Try again in {seconds} s.</source>
        <translation>틀린 PIN이 너무 많아요. {seconds}초 후에 다시 시도하세요.</translation>
    </message>
    <message id="editEndsIn">
        <source>Edit mode ends in {seconds} s</source>
        <translation>편집 모드가 {seconds}초 후에 끝나요</translation>
    </message>
    <message id="stayInEditMode">
        <source>Stay in edit mode</source>
        <translation>편집 모드 계속하기</translation>
    </message>
    <message id="settingsGridSize">
        <source>Grid size</source>
        <translation>그리드 크기</translation>
    </message>
    <message id="settingsRows">
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message id="settingsColumns">
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message id="folderOpens">
        <source>Opens the page</source>
        <translation>여는 페이지</translation>
    </message>
    <message id="newPage">
        <source>New page</source>
        <translation>새 페이지</translation>
    </message>
    <message id="pageName">
        <source>Name of the page</source>
        <translation>페이지 이름</translation>
    </message>
    <message id="speakPreview">
        <source>Listen</source>
        <translation>듣기</translation>
    </message>
    <message id="folderOwnPage">
        <source>A folder cannot open the page it is on.</source>
        <translation>폴더는 자신이 있는 페이지를 열 수 없어요.</translation>
    </message>
    <message id="pageGone">
        <source>That page no longer exists.</source>
        <translation>그 페이지는 더 이상 없어요.</translation>
    </message>
    <message id="wordLeavesPage">
        <source>Nothing else leads to the page “{name}” once this button no longer opens it.</source>
        <translation>이 버튼이 ‘{name}’ 페이지를 더 이상 열지 않으면 그곳으로 가는 길이 없어요.</translation>
    </message>
    <message id="settingsSpeaker">
        <source>Speaker's gender</source>
        <translation>말하는 사람의 성별</translation>
    </message>
    <message id="speakerNotSet">
        <source>Not set</source>
        <translation>설정 안 함</translation>
    </message>
    <message id="speakerFeminine">
        <source>Feminine</source>
        <translation>여성</translation>
    </message>
    <message id="speakerMasculine">
        <source>Masculine</source>
        <translation>남성</translation>
    </message>
    <message id="importFileConfirm">
        <source>Import “{name}” as a new profile?</source>
        <translation>‘{name}’을(를) 새 프로필로 가져올까요?</translation>
    </message>
    <message id="printBoard">
        <source>Print board</source>
        <translation>보드 인쇄</translation>
    </message>
    <message id="printAllPages">
        <source>All pages</source>
        <translation>모든 페이지</translation>
    </message>
    <message id="printShownPage">
        <source>Shown page</source>
        <translation>표시된 페이지</translation>
    </message>
    <message id="printPaper">
        <source>Paper</source>
        <translation>용지</translation>
    </message>
    <message id="printCellsAsScreen">
        <source>Cells as on screen</source>
        <translation>화면과 같은 칸</translation>
    </message>
    <message id="printCellsFitted">
        <source>Each page on one sheet</source>
        <translation>각 페이지를 한 장에</translation>
    </message>
    <message id="printFolderTarget">
        <source>→ {page}, sheet {sheet}</source>
        <translation>→ {page}, {sheet}번째 장</translation>
    </message>
    <message id="printDone">
        <source>Board saved as PDF</source>
        <translation>보드를 PDF로 저장했습니다</translation>
    </message>
    <message id="printFailed">
        <source>The board could not be printed</source>
        <translation>보드를 인쇄할 수 없습니다</translation>
    </message>
    <message id="usageReport">
        <source>Usage report</source>
        <translation>사용 보고서</translation>
    </message>
    <message id="usageDays7">
        <source>7 days</source>
        <translation>7일</translation>
    </message>
    <message id="usageDays30">
        <source>30 days</source>
        <translation>30일</translation>
    </message>
    <message id="usageAll">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="usageTopWords">
        <source>Most used words</source>
        <translation>가장 많이 쓴 단어</translation>
    </message>
    <message id="usageWordsPerDay">
        <source>Words per day</source>
        <translation>하루 단어 수</translation>
    </message>
    <message id="usageHomeShare">
        <source>From the home page: {percent}</source>
        <translation>홈 페이지에서: {percent}</translation>
    </message>
    <message id="usageNeverUsed">
        <source>Board words never used</source>
        <translation>한 번도 쓰지 않은 보드 단어</translation>
    </message>
    <message id="usageExportCsv">
        <source>Export CSV</source>
        <translation>CSV 내보내기</translation>
    </message>
    <message id="usageClearLog">
        <source>Clear log</source>
        <translation>기록 지우기</translation>
    </message>
    <message id="usageClearConfirm">
        <source>Clear the usage log of this profile? This cannot be undone.</source>
        <translation>이 프로필의 사용 기록을 지울까요? 되돌릴 수 없습니다.</translation>
    </message>
    <message id="usageCleared">
        <source>Usage log cleared</source>
        <translation>사용 기록을 지웠습니다</translation>
    </message>
    <message id="usageIncognito">
        <source>Incognito is on: words are not recorded.</source>
        <translation>시크릿 모드가 켜져 있습니다: 단어가 기록되지 않습니다.</translation>
    </message>
    <message id="usageNoWords">
        <source>No words in this period.</source>
        <translation>이 기간에는 단어가 없습니다.</translation>
    </message>
    <message id="recentMessages">
        <source>Recent messages</source>
        <translation>최근 메시지</translation>
    </message>
    <message id="saveAsPhrase">
        <source>Save as phrase</source>
        <translation>문구로 저장</translation>
    </message>
    <message id="phraseSaved">
        <source>Saved to your phrases</source>
        <translation>내 문구에 저장했어요</translation>
    </message>
    <message id="editPhrase">
        <source>Edit phrase</source>
        <translation>문구 편집</translation>
    </message>
    <message id="moveUp">
        <source>Move up</source>
        <translation>위로 이동</translation>
    </message>
    <message id="moveDown">
        <source>Move down</source>
        <translation>아래로 이동</translation>
    </message>
    <message id="scanBack">
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message id="settingsScanOrder">
        <source>Scanning order</source>
        <translation>스캔 순서</translation>
    </message>
    <message id="scanOrderRowColumn">
        <source>Rows, then items</source>
        <translation>행 먼저, 그다음 항목</translation>
    </message>
    <message id="scanOrderLinear">
        <source>One item at a time</source>
        <translation>한 번에 한 항목</translation>
    </message>
    <message id="settingsScanPause">
        <source>Pause after a selection</source>
        <translation>선택 후 일시 정지</translation>
    </message>
    <message id="settingsScanStartOnPress">
        <source>Start scanning on the first switch press</source>
        <translation>첫 스위치 입력 시 스캔 시작</translation>
    </message>
    <message id="settingsDwell">
        <source>Dwell selection</source>
        <translation>머무름 선택</translation>
    </message>
    <message id="dwellOff">
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message id="settingsHighVisibility">
        <source>High-visibility highlight</source>
        <translation>고대비 강조 표시</translation>
    </message>
    <message id="keyboardNeedsInputMethod">
        <source>This language is typed with the computer's keyboard and its input method.</source>
        <translation>이 언어는 컴퓨터 키보드와 입력기로 입력합니다.</translation>
    </message>
    <message id="keySpace">
        <source>Space</source>
        <translation>스페이스</translation>
    </message>
    <message id="keyBackspace">
        <source>Backspace</source>
        <translation>백스페이스</translation>
    </message>
    <message id="keyShift">
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message id="cloudServer">
        <source>Cloud server…</source>
        <translation>클라우드 서버…</translation>
    </message>
    <message id="cloudServerAddress">
        <source>Project address</source>
        <translation>프로젝트 주소</translation>
    </message>
    <message id="cloudServerKey">
        <source>Public key</source>
        <translation>공개 키</translation>
    </message>
    <message id="cloudNoServer">
        <source>No cloud server is set up.</source>
        <translation>설정된 클라우드 서버가 없습니다.</translation>
    </message>
    <message id="cloudServerInsecure">
        <source>The address must begin with https:// (http:// only for this computer).</source>
        <translation>주소는 https://로 시작해야 합니다(http://는 이 컴퓨터에서만).</translation>
    </message>
    <message id="cloudServerUnreachable">
        <source>The server does not answer.</source>
        <translation>서버가 응답하지 않습니다.</translation>
    </message>
    <message id="cloudServerWrong">
        <source>This is not a cloud server for Kalvo, or the key is wrong.</source>
        <translation>Kalvo용 클라우드 서버가 아니거나 키가 잘못되었습니다.</translation>
    </message>
    <message id="openByCode">
        <source>Open by code…</source>
        <translation>코드로 열기…</translation>
    </message>
    <message id="shareCodeInvalid">
        <source>A share code has 8 letters and digits.</source>
        <translation>공유 코드는 문자와 숫자 8자입니다.</translation>
    </message>
    <message id="shareCodeNotFound">
        <source>No snapshot has this code.</source>
        <translation>이 코드의 백업이 없습니다.</translation>
    </message>
    <message id="renewShareCode">
        <source>New share code</source>
        <translation>새 공유 코드</translation>
    </message>
    <message id="deleteSnapshotConfirm">
        <source>Delete the snapshot “{name}” from the cloud? Its share code stops working.</source>
        <translation>백업 “{name}”을(를) 클라우드에서 삭제할까요? 공유 코드는 더 이상 작동하지 않습니다.</translation>
    </message>
    <message id="allPhrases">
        <source>All</source>
        <translation>전체</translation>
    </message>
    <message id="phraseCategory">
        <source>Category</source>
        <translation>카테고리</translation>
    </message>
    <message id="settingsKeyOrder">
        <source>Order of the letter keys</source>
        <translation>글자 키 순서</translation>
    </message>
    <message id="keyOrderAlphabetical">
        <source>Alphabetical</source>
        <translation>가나다순</translation>
    </message>
    <message id="keyOrderFrequency">
        <source>Most used first</source>
        <translation>자주 쓰는 글자 먼저</translation>
    </message>
</context>
</TS>
